#pragma once

// One evdev device file read with libevdev: a pad, or the touchpad that a
// PlayStation pad reports on a device of its own. Its events are read when
// the file wakes the loop; what they leave is kept as a reading, so reading a
// pad costs nothing. X and Y are the first two axes that are not hats, scaled
// from the axis's range to 0..0xFFFF; the first hat (the d-pad) and d-pad keys
// push them to their ends. Buttons carry the numbers Windows gives them for
// the pad's family.

#include <libevdev/libevdev.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "platform/linux/PadFamilies.h"

namespace kelvaro::linux_backend {

// What Windows shows as button 13 of a PlayStation pad.
inline constexpr uint8_t kTouchpadClickButton = 13;

// An axis's reading on 0..0xFFFF from its value in min..max.
uint32_t AxisReading(int32_t value, int32_t min, int32_t max);

class EvdevPad {
public:
    enum class Kind { Pad, Touchpad };
    enum class Drained { Nothing, Changed, Ended };

    // Null when the file cannot be opened or does not answer as an input
    // device. `driver` is the hardware's kernel driver, empty when unknown.
    static std::unique_ptr<EvdevPad> Open(const std::string& node, std::string_view driver,
                                          Kind kind);
    ~EvdevPad();
    EvdevPad(const EvdevPad&) = delete;
    EvdevPad& operator=(const EvdevPad&) = delete;

    int Descriptor() const { return fd_; }
    const std::string& Node() const { return node_; }
    PadFamily Family() const { return family_; }
    // What tells this pad from another when it comes back: its serial (empty
    // when it has none) and its model.
    std::string Serial() const;
    std::string Model() const;

    // Takes in what waits on the file; Changed when the reading changed,
    // Ended when the file ends or fails. Events the kernel dropped are made
    // good from the device's state.
    Drained Drain();
    const PadReading& Reading() const { return reading_; }

private:
    EvdevPad(int fd, libevdev* device, std::string node);
    void Describe(std::string_view driver, Kind kind);
    void DescribeInputs(std::string_view driver, Kind kind);
    void Resynchronise();
    // The values read, from libevdev's copy of the device's state: when the
    // device is opened and after events were dropped.
    void LoadState();
    void Take(const input_event& event);
    PadReading ReadState() const;

    // Keys past these are not read.
    static constexpr int kReadKeys = 64;
    // More than a pad sends between two wake-ups.
    static constexpr int kEventsPerRead = 64;
    static constexpr uint8_t kNotRead = 0xFF;
    struct Axis {
        int code = -1;
        int32_t min = 0;
        int32_t max = 0;
        int32_t value = 0;
    };

    int fd_;
    libevdev* device_;
    std::string node_;
    PadFamily family_ = PadFamily::Raw;
    std::array<uint16_t, kReadKeys> keys_{};
    std::array<KeyMeaning, kReadKeys> meanings_{};
    int keyCount_ = 0;
    // The values are kept here from the events rather than asked of libevdev
    // for every key at every report, which cost more than the rest of a
    // press: each read key's place in keys_, and the keys down by place.
    std::array<uint8_t, KEY_CNT> keyPlace_;
    uint64_t keysDown_ = 0;
    Axis x_, y_;
    // The first hat's two axes; only their values count.
    Axis hatX_, hatY_;
    PadReading reading_;
    std::array<unsigned char, sizeof(input_event)> split_{};
    size_t splitBytes_ = 0;
};

}  // namespace kelvaro::linux_backend
