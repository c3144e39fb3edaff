#pragma once

// The table between virtual-key codes, key names (CP932) and the extended flag.

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro {

class Platform;

// The modifier set that comes with a key-down event.
struct ShiftState {
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
};

struct KeyNameSlot {
    uint8_t Extended = 0;
    std::string Name;
};

class KeyNames {
public:
    explicit KeyNames(Platform& platform) : platform_(platform) {}

    static constexpr int kSlotCount = 256;

    // Registers the 81 built-in names; later calls change nothing.
    void InitKeyNames();
    // 0 when stored, 1 when the slot was already taken (first registration wins)
    // or the code lies outside 0..255.
    int RegisterKeyName(int code, std::string_view name, uint8_t extended);
    // The lowest code whose name equals `name`, or -1 (extendedOut untouched).
    int FindKeyByName(std::string_view name, uint8_t& extendedOut) const;
    // The name of the key, with Shift/Ctrl/Alt replaced by the left or right
    // modifier as the platform reports; empty for an unnamed or out-of-range key.
    std::string KeyNameOf(int key, ShiftState shift) const;

    // An empty slot for a code outside 0..255.
    const KeyNameSlot& Slot(int code) const;

private:
    Platform& platform_;
    bool builtInsRegistered_ = false;
    KeyNameSlot slots_[kSlotCount];
};

}  // namespace kelvaro
