#include "platform/linux/VirtualKeyMap.h"

#include <X11/X.h>
#include <X11/keysym.h>

#include <cstring>

namespace kelvaro::linux_backend {
namespace {

// Keys whose code does not depend on the layout.
int FixedVirtualKey(unsigned long keysym) {
    if (keysym >= XK_F1 && keysym <= XK_F24) return 0x70 + static_cast<int>(keysym - XK_F1);
    switch (keysym) {
        case XK_BackSpace:
            return 0x08;
        case XK_Tab:
        case XK_ISO_Left_Tab:
            return 0x09;
        case XK_Clear:
            return 0x0C;
        case XK_Return:
        case XK_KP_Enter:
            return 0x0D;
        case XK_Pause:
            return 0x13;
        case XK_Caps_Lock:
            return 0x14;
        case XK_Escape:
            return 0x1B;
        case XK_space:
            return 0x20;
        case XK_Prior:
            return 0x21;
        case XK_Next:
            return 0x22;
        case XK_End:
            return 0x23;
        case XK_Home:
            return 0x24;
        case XK_Left:
            return 0x25;
        case XK_Up:
            return 0x26;
        case XK_Right:
            return 0x27;
        case XK_Down:
            return 0x28;
        case XK_Select:
            return 0x29;
        case XK_Execute:
            return 0x2B;
        case XK_Print:
            return 0x2C;  // the PrintScreen key
        case XK_Insert:
            return 0x2D;
        case XK_Delete:
            return 0x2E;
        case XK_Help:
            return 0x2F;
        case XK_Super_L:
            return 0x5B;
        case XK_Super_R:
            return 0x5C;
        case XK_Menu:
            return 0x5D;
        case XK_KP_Multiply:
            return 0x6A;
        case XK_KP_Add:
            return 0x6B;
        case XK_KP_Subtract:
            return 0x6D;
        case XK_KP_Divide:
            return 0x6F;
        case XK_Num_Lock:
            return 0x90;
        case XK_Scroll_Lock:
            return 0x91;
        case XK_Shift_L:
            return 0xA0;
        case XK_Shift_R:
            return 0xA1;
        case XK_Control_L:
            return 0xA2;
        case XK_Control_R:
            return 0xA3;
        case XK_Alt_L:
            return 0xA4;
        case XK_Alt_R:
            return 0xA5;
        default:
            return 0;
    }
}

// The keypad's digit keys give their numpad code whether Num Lock is on or
// not, as the switch keys and the key names expect.
int KeypadVirtualKey(const KeymapKey& key) {
    for (unsigned long keysym : {key.level0, key.level1}) {
        if (keysym >= XK_KP_0 && keysym <= XK_KP_9)
            return 0x60 + static_cast<int>(keysym - XK_KP_0);
        if (keysym == XK_KP_Decimal || keysym == XK_KP_Separator) return 0x6E;
    }
    return 0;
}

// Latin-1 and the legacy character sets, dead keys, and Unicode keysyms;
// not the ISO keyboard functions (group and level shifts) nor the function keys.
bool IsCharacter(unsigned long keysym) {
    return (keysym < 0xFF00 && !(keysym >= 0xFE00 && keysym < 0xFE50)) || keysym >= 0x01000000;
}

bool IsAt(const KeymapKey& key, const char* position) {
    return std::strncmp(key.position, position, 4) == 0;
}

bool PlacesCode(const KeyboardLayout& layout, int virtualKey) {
    for (const LayoutKey& key : layout.keys)
        if (key.virtualKey == virtualKey) return true;
    return false;
}

int VirtualKeyOf(const KeymapKey& key, const KeyboardLayout* layout) {
    if (key.level0 == NoSymbol) return 0;
    if (int keypad = KeypadVirtualKey(key)) return keypad;
    if (int fixed = FixedVirtualKey(key.level0)) return fixed;
    // AltGr is the right Alt key for Windows; elsewhere the level-3 shift is
    // a key without a code.
    if (key.level0 == XK_ISO_Level3_Shift || key.level0 == XK_Mode_switch)
        return IsAt(key, "RALT") ? 0xA5 : 0;
    if (key.level0 >= XK_a && key.level0 <= XK_z) return 'A' + static_cast<int>(key.level0 - XK_a);
    if (key.level0 >= XK_A && key.level0 <= XK_Z) return 'A' + static_cast<int>(key.level0 - XK_A);
    // The digit row is 0..9 also where the digits are shifted (French).
    for (unsigned long keysym : {key.level0, key.level1})
        if (keysym >= XK_0 && keysym <= XK_9) return '0' + static_cast<int>(keysym - XK_0);
    if (key.position[0] == '\0') return 0;
    if (layout != nullptr)
        if (int oem = VirtualKeyAt(layout->keys, key.position)) return oem;
    // A character key no rule names (a Cyrillic letter, a layout not known
    // here) gets the code of the US key in that place.
    if (!IsCharacter(key.level0)) return 0;
    const int us = VirtualKeyAt(UsPositions(), key.position);
    // Not a second key for a code the layout gives a key of its own (the
    // Japanese keymap has the ISO key left of Z, which a 106-key keyboard
    // lacks, beside its own backslash key).
    return layout != nullptr && PlacesCode(*layout, us) ? 0 : us;
}

// Keysyms for codes that no key carries, lent to a spare keycode: names an X
// client would show for them.
constexpr auto kLentKeysyms = [] {
    std::array<unsigned long, 256> keysyms{};
    keysyms[0x0C] = XK_Clear;
    keysyms[0x29] = XK_Select;
    keysyms[0x2A] = XK_Print;
    keysyms[0x2B] = XK_Execute;
    keysyms[0x2F] = XK_Help;
    keysyms[0x5B] = XK_Super_L;
    keysyms[0x5C] = XK_Super_R;
    keysyms[0x5D] = XK_Menu;
    for (int f = 0; f < 24; ++f) keysyms[0x70 + f] = XK_F1 + f;
    keysyms[0xBA] = XK_colon;
    keysyms[0xBB] = XK_semicolon;
    keysyms[0xBC] = XK_comma;
    keysyms[0xBD] = XK_minus;
    keysyms[0xBE] = XK_period;
    keysyms[0xBF] = XK_slash;
    keysyms[0xC0] = XK_at;
    keysyms[0xDB] = XK_bracketleft;
    keysyms[0xDC] = XK_backslash;
    keysyms[0xDD] = XK_bracketright;
    keysyms[0xDE] = XK_asciicircum;
    keysyms[0xDF] = XK_underscore;
    keysyms[0xE2] = XK_backslash;
    return keysyms;
}();

}  // namespace

const KeyboardLayout* RecognizeLayout(const Keymap& keymap) {
    const KeyboardLayout* best = nullptr;
    int bestMatches = 0;
    for (const KeyboardLayout& layout : KnownLayouts()) {
        int matches = 0;
        for (const KeymapKey& key : keymap) {
            if (key.position[0] == '\0') continue;
            for (const LayoutKey& place : layout.keys)
                if (IsAt(key, place.position) && key.level0 == place.keysym) ++matches;
        }
        // On a tie the layout listed first wins: US before its neighbours.
        if (matches > bestMatches) {
            best = &layout;
            bestMatches = matches;
        }
    }
    return best;
}

VirtualKeyOfKeycode VirtualKeysOf(const Keymap& keymap) {
    const KeyboardLayout* layout = RecognizeLayout(keymap);
    VirtualKeyOfKeycode table{};
    for (size_t keycode = 0; keycode < keymap.size(); ++keycode)
        table[keycode] = static_cast<uint8_t>(VirtualKeyOf(keymap[keycode], layout));
    return table;
}

unsigned long KeysymToLend(int virtualKey) {
    if (virtualKey < 0 || virtualKey > 255) return NoSymbol;
    return kLentKeysyms[virtualKey];
}

}  // namespace kelvaro::linux_backend
