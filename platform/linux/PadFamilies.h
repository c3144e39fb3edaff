#pragma once

// What each button of a Linux pad is on Windows. Windows numbers a pad's
// buttons by the pad's family (its driver there); Linux drivers give the same
// buttons other key codes in another order. So a pad's family is told by its
// kernel driver, and each key code it reports is given the number Windows
// gives that physical button, or a d-pad direction. Game files then name the
// same buttons on both systems.

#include <cstdint>
#include <span>
#include <string_view>

namespace kelvaro::linux_backend {

enum class PadFamily {
    Raw,  // buttons in their raw order, as Windows gives generic HID pads
    Xbox,
    PlayStation,
    SwitchPro,
};

// `driver` is the kernel driver of the pad's device as udev names it, empty
// when unknown; the vendor id then tells where it can. `version` is the
// input id's version, which tells hid-sony's two layouts apart.
PadFamily FamilyOf(std::string_view driver, uint16_t vendor, uint16_t version);

// What a pad's key stands for.
struct KeyMeaning {
    enum Kind : uint8_t { Nothing, Button, Left, Up, Right, Down };
    Kind kind = Nothing;
    uint8_t button = 0;  // Windows' number, for a Button

    friend bool operator==(const KeyMeaning&, const KeyMeaning&) = default;
};

// The meaning of each key code in `keys`, into the same place of `out`.
// Keys the family's Windows layout names get its numbers; the others follow
// them in the order given, never taking a number Windows uses. `out` holds at
// least as many entries as `keys`.
void MeaningsOf(PadFamily family, std::span<const uint16_t> keys, std::span<KeyMeaning> out);

}  // namespace kelvaro::linux_backend
