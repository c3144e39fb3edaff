#include "platform/linux/VirtualKeyMap.h"

#include <X11/X.h>
#include <X11/keysym.h>

#include <array>

namespace kelvaro::linux_backend {
namespace {

// The OEM codes follow the Japanese layout the key names were made for.
constexpr auto kBindings = [] {
    std::array<VirtualKeyBinding, 118> table{};
    size_t n = 0;
    auto add = [&](int vk, unsigned long keysym) {
        table[n++] = {static_cast<uint8_t>(vk), keysym};
    };
    add(0x08, XK_BackSpace);
    add(0x09, XK_Tab);
    add(0x0C, XK_Clear);
    add(0x0D, XK_Return);
    add(0x1B, XK_Escape);
    add(0x20, XK_space);
    add(0x21, XK_Prior);
    add(0x22, XK_Next);
    add(0x23, XK_End);
    add(0x24, XK_Home);
    add(0x25, XK_Left);
    add(0x26, XK_Up);
    add(0x27, XK_Right);
    add(0x28, XK_Down);
    add(0x29, XK_Select);
    add(0x2C, XK_Print);  // PrintScreen: the key X calls Print
    add(0x2A, XK_Print);  // the rare Print key gets a key of its own
    add(0x2B, XK_Execute);
    add(0x2D, XK_Insert);
    add(0x2E, XK_Delete);
    add(0x2F, XK_Help);
    for (int d = 0; d <= 9; ++d) add('0' + d, XK_0 + d);
    for (int c = 0; c < 26; ++c) add('A' + c, XK_a + c);
    add(0x5B, XK_Super_L);
    for (int d = 0; d <= 9; ++d) add(0x60 + d, XK_KP_0 + d);
    add(0x6A, XK_KP_Multiply);
    add(0x6B, XK_KP_Add);
    add(0x6D, XK_KP_Subtract);
    add(0x6E, XK_KP_Decimal);
    add(0x6F, XK_KP_Divide);
    for (int f = 0; f < 24; ++f) add(0x70 + f, XK_F1 + f);
    add(0x90, XK_Num_Lock);
    add(0x91, XK_Scroll_Lock);
    add(0xA0, XK_Shift_L);
    add(0xA1, XK_Shift_R);
    add(0xA2, XK_Control_L);
    add(0xA3, XK_Control_R);
    add(0xA4, XK_Alt_L);
    add(0xA5, XK_Alt_R);
    add(0xBA, XK_colon);
    add(0xBB, XK_semicolon);
    add(0xBC, XK_comma);
    add(0xBD, XK_minus);
    add(0xBE, XK_period);
    add(0xBF, XK_slash);
    add(0xC0, XK_at);
    add(0xDB, XK_bracketleft);
    add(0xDC, XK_backslash);
    add(0xDD, XK_bracketright);
    add(0xDE, XK_asciicircum);
    add(0xDF, XK_underscore);
    add(0xE2, XK_backslash);  // the JIS backslash/underscore key, a key of its own
    if (n != table.size()) throw "table size";
    return table;
}();

constexpr auto kKeysymOf = [] {
    std::array<unsigned long, 256> keysyms{};
    for (const auto& b : kBindings) keysyms[b.virtualKey] = b.keysym;
    return keysyms;
}();

}  // namespace

std::span<const VirtualKeyBinding> VirtualKeyBindings() { return kBindings; }

unsigned long KeysymOfVirtualKey(int virtualKey) {
    if (virtualKey < 0 || virtualKey > 255) return NoSymbol;
    return kKeysymOf[virtualKey];
}

int VirtualKeyOfKeysym(unsigned long keysym) {
    if (keysym >= XK_A && keysym <= XK_Z) keysym += XK_a - XK_A;
    for (const auto& b : kBindings)
        if (b.keysym == keysym) return b.virtualKey;
    return 0;
}

}  // namespace kelvaro::linux_backend
