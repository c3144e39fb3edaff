#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "platform/linux/ScanCodes.h"
#include "platform/linux/VirtualKeyMap.h"

namespace kelvaro::linux_backend {
namespace {

// Every code the key name table names, every letter and digit, and Super_L
// (the fourth player's switch modifier): all must be sendable and queryable.
std::vector<int> KeysTheProgramUses() {
    std::vector<int> codes = {0x08, 0x09, 0x0C, 0x0D, 0x1B, 0x5B, 0x6A, 0x6B, 0x6D,
                              0x6E, 0x6F, 0x90, 0x91, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE,
                              0xBF, 0xC0, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xE2};
    auto range = [&](int from, int to) {
        for (int c = from; c <= to; ++c) codes.push_back(c);
    };
    range(0x20, 0x2F);  // Space .. Help
    range('0', '9');
    range('A', 'Z');
    range(0x60, 0x69);  // Numpad0..9
    range(0x70, 0x87);  // F1..F24
    range(0xA0, 0xA5);  // left/right Shift, Control, Alt
    return codes;
}

TEST(VirtualKeyMap, EveryKeyTheProgramUsesHasAKeysym) {
    for (int vk : KeysTheProgramUses())
        EXPECT_NE(KeysymOfVirtualKey(vk), 0u) << "virtual key 0x" << std::hex << vk;
}

TEST(VirtualKeyMap, KeysymsOfKeysWhoseChoiceMatters) {
    struct Case {
        int vk;
        unsigned long keysym;
    } cases[] = {
        {0x0D, XK_Return},
        {0x21, XK_Prior},
        {0x2C, XK_Print},
        {0x2A, XK_Print},
        {'A', XK_a},
        {'0', XK_0},
        {0x5B, XK_Super_L},
        {0x60, XK_KP_0},
        {0x6E, XK_KP_Decimal},
        {0x87, XK_F24},
        {0xA5, XK_Alt_R},
        {0xBA, XK_colon},
        {0xBB, XK_semicolon},
        {0xC0, XK_at},
        {0xDB, XK_bracketleft},
        {0xDC, XK_backslash},
        {0xDE, XK_asciicircum},
        {0xDF, XK_underscore},
        {0xE2, XK_backslash},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeysymOfVirtualKey(c.vk), c.keysym) << "virtual key 0x" << std::hex << c.vk;
}

TEST(VirtualKeyMap, RoundTripsBothWays) {
    for (const VirtualKeyBinding& b : VirtualKeyBindings()) {
        EXPECT_EQ(KeysymOfVirtualKey(VirtualKeyOfKeysym(b.keysym)), b.keysym);
        // The two keys that share a keysym with a more common key are named
        // by that key's keysym only through their own keycode.
        int expected = b.virtualKey == 0x2A ? 0x2C : b.virtualKey == 0xE2 ? 0xDC : b.virtualKey;
        EXPECT_EQ(VirtualKeyOfKeysym(b.keysym), expected) << "keysym 0x" << std::hex << b.keysym;
    }
}

TEST(VirtualKeyMap, OutsideTheTable) {
    EXPECT_EQ(VirtualKeyOfKeysym(XK_Q), 'Q');  // Shift held
    EXPECT_EQ(VirtualKeyOfKeysym(XK_Hiragana), 0);
    EXPECT_EQ(VirtualKeyOfKeysym(0), 0);
    for (int vk : {0, 0x6C, 0xFF, -1, 256, 0x10041}) EXPECT_EQ(KeysymOfVirtualKey(vk), 0u) << vk;
}

TEST(ScanCodes, UsLayoutSetOne) {
    struct Case {
        int vk;
        uint16_t scanCode;
    } cases[] = {
        {0, 0},       {'A', 0x1E},  {'Z', 0x2C},  {'0', 0x0B},  {'1', 0x02},  {0x0D, 0x1C},
        {0x25, 0x4B}, {0x2E, 0x53}, {0x60, 0x52}, {0x69, 0x49}, {0x70, 0x3B}, {0x7B, 0x58},
        {0x7C, 0x64}, {0x87, 0x76}, {0xA1, 0x36}, {0xA3, 0x1D}, {0xBA, 0x27}, {0xE2, 0x56},
        {0x29, 0},    {0x6C, 0},    {0xFF, 0},    {0x100, 0},   {0xFFFF, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScanCodeOfVirtualKey(static_cast<uint16_t>(c.vk)), c.scanCode)
            << "virtual key 0x" << std::hex << c.vk;
}

}  // namespace
}  // namespace kelvaro::linux_backend
