#pragma once

// Game pads through SDL's joystick subsystem on evdev, in sixteen slots. A pad
// keeps its slot while connected; a pad that comes back gets its old slot when
// that is free (same serial or device path, else same model), otherwise the
// lowest free slot. Buttons are numbered as Windows numbers them for the pad's
// family, and a d-pad steers like the stick.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "platform/linux/PadFamilies.h"

struct _SDL_Joystick;

namespace kelvaro::linux_backend {

class SdlPads {
public:
    SdlPads();
    ~SdlPads();
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;

    // Refreshes every pad at once and notices pads plugged in or out.
    void Update();
    // None for an empty slot. X and Y are axes 0 and 1 on 0..0xFFFF
    // (centred when the pad lacks them), pushed to their ends while the d-pad
    // (the first hat, or its keys) is pressed; bit n of the buttons is the
    // button Windows numbers n.
    std::optional<PadReading> Read(int slot) const;
    // Grows by one for every pad that takes a slot.
    uint32_t ConnectionCount() const { return connections_; }
    // Which pad holds the slot: an id SDL never gives twice, -1 for none.
    int32_t PadIn(int slot) const { return Connected(slot) ? slots_[slot].instance : -1; }
    // The file SDL reads the slot's pad from; empty for none (SDL's virtual
    // pads) or an empty slot.
    const std::string& DeviceFile(int slot) const;

private:
    // What tells one pad from another across a reconnection.
    struct Identity {
        std::string serial;
        std::string path;
        std::array<uint8_t, 16> model{};
    };
    // SDL's buttons past these are not read.
    static constexpr int kReadButtons = 64;
    struct Slot {
        _SDL_Joystick* joystick = nullptr;
        int buttons = 0;
        std::array<KeyMeaning, kReadButtons> meanings{};
        int32_t instance = -1;
        bool remembered = false;  // identity holds the last pad seen here
        Identity identity;
    };

    void Rescan();
    int ChooseSlot(const Identity& pad) const;
    const Slot* Connected(int slot) const;

    bool ready_ = false;
    int deviceCount_ = 0;
    uint32_t connections_ = 0;
    Slot slots_[kPadCount];
};

}  // namespace kelvaro::linux_backend
