#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

#include "platform/linux/ScanCodes.h"
#include "platform/linux/VirtualKeyMap.h"

namespace kelvaro::linux_backend {
namespace {

KeymapKey Key(const char* position, unsigned long level0, unsigned long level1 = 0) {
    KeymapKey key;
    std::snprintf(key.position, sizeof key.position, "%s", position);
    key.level0 = level0;
    key.level1 = level1;
    return key;
}

// The rules the layouts on the test server do not show: see
// KeyboardLayoutTest for the layouts themselves.
TEST(VirtualKeyMap, KeysNoLayoutRuleNames) {
    Keymap keymap{};
    keymap[47] = Key("AC10", 0x1000436);           // Cyrillic zhe as a Unicode keysym
    keymap[24] = Key("AD01", XK_Cyrillic_shorti);  // a legacy Cyrillic keysym
    keymap[79] = Key("KP7", XK_KP_Home, XK_KP_7);  // keypad, Num Lock off
    keymap[91] = Key("KPDL", XK_KP_Delete, XK_KP_Separator);
    keymap[92] = Key("LVL3", XK_ISO_Level3_Shift);  // a level shift on no real key
    keymap[108] = Key("RALT", XK_ISO_Level3_Shift);
    keymap[204] = Key("ALT", 0, XK_Alt_L);  // a modifier with no key
    keymap[150] = Key("", XK_semicolon);    // no place: no rule applies
    keymap[151] = Key("", XK_q);
    keymap[152] = Key("I152", XK_F13);
    const VirtualKeyOfKeycode table = VirtualKeysOf(keymap);
    const std::pair<int, int> expected[] = {
        {47, 0xBA}, {24, 'Q'}, {79, 0x67}, {91, 0x6E},  {92, 0}, {108, 0xA5},
        {204, 0},   {150, 0},  {151, 'Q'}, {152, 0x7C}, {0, 0},
    };
    for (auto [keycode, vk] : expected) EXPECT_EQ(table[keycode], vk) << "keycode " << keycode;
    EXPECT_EQ(RecognizeLayout(keymap), nullptr);
}

TEST(VirtualKeyMap, OnlyCodesAKeyCouldCarryAreLent) {
    EXPECT_EQ(KeysymToLend(0x7C), static_cast<unsigned long>(XK_F13));
    EXPECT_EQ(KeysymToLend(0xBA), static_cast<unsigned long>(XK_colon));
    for (int vk : {-1, 0, 0x6C, 0xFF, 256}) EXPECT_EQ(KeysymToLend(vk), 0u) << vk;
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
