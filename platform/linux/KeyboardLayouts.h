#pragma once

// The keys whose virtual-key code Windows gives by the layout rather than by
// the character: the punctuation ("OEM") keys, by their place on the
// keyboard, for the main layouts. A layout is recognised from the keysyms the
// X keymap has on those places.

#include <cstdint>
#include <span>

namespace kelvaro::linux_backend {

// A place on the keyboard by its XKB key name ("AC10" is the key right of L
// on a US keyboard), and what is on it.
struct LayoutKey {
    char position[5];
    unsigned long keysym;  // unshifted, as the layout has it
    uint8_t virtualKey;
};

struct KeyboardLayout {
    const char* name;  // the XKB layout it follows: "us", "jp", ...
    std::span<const LayoutKey> keys;
};

// US, UK, JP (106/109), German, French.
std::span<const KeyboardLayout> KnownLayouts();

// Every key of a US keyboard that carries a character, letters and digits
// included: the codes Windows gives by place to keys of a layout it has no
// rule for (a Cyrillic letter gets the code of the Latin letter there).
std::span<const LayoutKey> UsPositions();

// The virtual-key code a layout gives the place, 0 when it has none.
int VirtualKeyAt(std::span<const LayoutKey> keys, const char* position);

}  // namespace kelvaro::linux_backend
