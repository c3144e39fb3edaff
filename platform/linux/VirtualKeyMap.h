#pragma once

// From the X keymap to virtual-key codes as Windows gives them for the active
// layout: a key's code is what the layout gives the key in its place, so a
// key stored on one keyboard is the same physical key for a game that reads
// key positions (Windows games under Wine build their key table this way).

#include <array>
#include <cstdint>
#include <span>

#include "platform/linux/KeyboardLayouts.h"

namespace kelvaro::linux_backend {

// One keycode of the keymap: its place (the XKB key name, empty when the
// server has none) and the keysyms of its first two levels in the active
// group.
struct KeymapKey {
    char position[5] = {};
    unsigned long level0 = 0;
    unsigned long level1 = 0;
};

using Keymap = std::array<KeymapKey, 256>;             // by keycode
using VirtualKeyOfKeycode = std::array<uint8_t, 256>;  // 0 = no code

// The known layout whose punctuation keys the keymap has most of; nullptr
// when it has none of any.
const KeyboardLayout* RecognizeLayout(const Keymap& keymap);

VirtualKeyOfKeycode VirtualKeysOf(const Keymap& keymap);

// The keysym put on a spare keycode to send a code that no key of the layout
// carries (F13..F24 on most keyboards); 0 (NoSymbol) for a code that is sent
// not at all.
unsigned long KeysymToLend(int virtualKey);

}  // namespace kelvaro::linux_backend
