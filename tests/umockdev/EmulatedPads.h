#pragma once

// Game pads with a device file, for tests: umockdev emulates evdev pads,
// their udev entries and hot-plug, so the backend finds them through udev and
// reads them with libevdev as it does real ones. Needs the process to run
// under umockdev's preload library (RunUnderUmockdev). Every opener of a
// pad's node gets a terminal of its own and a copy of each event, as every
// reader of a real evdev node does.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kelvaro::testing {

// Re-runs the program under umockdev's preload library unless it already
// runs there; returns only in the second run (or when the re-run failed).
void RunUnderUmockdev(char** argv);

// What a pad shows the kernel's way: its input id, name, serial, key codes
// and absolute axes (a hat, ABS_HAT0X/Y, runs -1..1, any other axis
// axisMin..axisMax), and the kernel driver of the hardware behind it. A
// touchpad is a device of its own on the hardware of the pad it belongs to.
struct PadModel {
    std::string name;
    uint16_t bus = 0x03;  // USB
    uint16_t vendor = 0;
    uint16_t product = 0;
    uint16_t version = 0;
    std::string serial;  // empty: none
    std::string driver;  // empty: none
    std::vector<uint16_t> keys;
    std::vector<uint16_t> axes;
    int32_t axisMin = -32768;
    int32_t axisMax = 32767;
    int touchpadOf = -1;  // the pad whose touchpad this is
};

class EmulatedPads {
public:
    EmulatedPads();
    ~EmulatedPads();
    EmulatedPads(const EmulatedPads&) = delete;
    EmulatedPads& operator=(const EmulatedPads&) = delete;

    // False when the testbed could not be set up.
    bool Ok() const;
    // Plugs in a pad with two axes and twelve buttons; returns its number, -1
    // when it could not be added.
    int Plug(const std::string& name);
    int Plug(const PadModel& model);
    void Unplug(int pad);
    // Button 0.. as evdev's BTN_SOUTH onwards, then a sync report.
    void SetButton(int pad, int button, bool down);
    // A key or an axis of the pad's model, then a sync report.
    void SetKey(int pad, uint16_t code, bool down);
    void SetAxis(int pad, uint16_t code, int32_t value);
    // A key changes and its event is lost, as when the kernel's queue
    // overflows; the reader is told that events were dropped.
    void DropKeyChange(int pad, uint16_t code, bool down);
    // The pad's node, "/dev/input/eventN".
    std::string DeviceFile(int pad) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kelvaro::testing
