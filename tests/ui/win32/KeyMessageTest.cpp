// Key messages as the key grid gets them, also while the Japanese IME is on.

#include <gtest/gtest.h>

#include "ui/win32/KeyMessage.h"

namespace kelvaro::ui::win32 {
namespace {

LPARAM Flags(UINT scanCode, bool extended) {
    return static_cast<LPARAM>((scanCode << 16) | (extended ? 1u << 24 : 0u) | 1u);
}

TEST(KeyMessage, NamesTheKeyPressedAlsoWhenTheImeTookIt) {
    struct Case {
        WPARAM message;
        UINT scanCode;
        bool extended;
        uint16_t key;
    } cases[] = {
        {'A', 0x1E, false, 'A'},
        {VK_SHIFT, 0x2A, false, VK_LSHIFT},
        {VK_SHIFT, 0x36, false, VK_RSHIFT},
        {VK_CONTROL, 0x1D, true, VK_RCONTROL},
        {VK_MENU, 0x38, false, VK_LMENU},
        // With the IME on, every key-down says VK_PROCESSKEY.
        {VK_PROCESSKEY, 0x2C, false, 'Z'},
        {VK_PROCESSKEY, 0x02, false, '1'},
        {VK_PROCESSKEY, 0x39, false, VK_SPACE},
        {VK_PROCESSKEY, 0x1C, false, VK_RETURN},
        {VK_PROCESSKEY, 0x4B, true, VK_LEFT},
        {VK_PROCESSKEY, 0x1D, true, VK_RCONTROL},
        {VK_PROCESSKEY, 0x36, false, VK_RSHIFT},
        {VK_PROCESSKEY, 0x35, true, VK_DIVIDE},
        {VK_PROCESSKEY, 0x38, true, VK_RMENU},
        {VK_PROCESSKEY, 0x00, false, 0},  // no key: named as none
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VirtualKeyOf(c.message, Flags(c.scanCode, c.extended)), c.key)
            << std::hex << c.message << " scan " << c.scanCode;
    }
}

}  // namespace
}  // namespace kelvaro::ui::win32
