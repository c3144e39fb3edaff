// Keys as games that read raw input see them: the scan code and the E0 prefix
// of every key a pad can send.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "TestWindow.h"
#include "fakes/FakePlatform.h"
#include "game/KeyNames.h"
#include "platform/win32/ExtendedKeys.h"
#include "platform/win32/SendInputKeys.h"

namespace kelvaro::win32_backend {
namespace {

// Windows' documented extended keys: right Alt and Ctrl, Insert, Delete, Home,
// End, Page Up and Down, the arrows, Num Lock, Break, Print Screen, numpad /.
const std::set<uint16_t> kDocumentedExtended = {
    VK_RMENU, VK_RCONTROL, VK_INSERT, VK_DELETE, VK_HOME,    VK_END,    VK_PRIOR,    VK_NEXT,
    VK_LEFT,  VK_UP,       VK_RIGHT,  VK_DOWN,   VK_NUMLOCK, VK_CANCEL, VK_SNAPSHOT, VK_DIVIDE};

TEST(ExtendedKeys, AreTheDocumentedSetAndTheWindowsAndMediaKeysWhateverTheNameTableSays) {
    for (int key = 0; key < 256; ++key) {
        const bool windowsOrMedia = key == VK_LWIN || key == VK_RWIN || key == VK_APPS ||
                                    (key >= VK_BROWSER_BACK && key <= VK_LAUNCH_APP2);
        EXPECT_EQ(SendsExtendedScanCode(static_cast<uint16_t>(key)),
                  kDocumentedExtended.count(key) > 0 || windowsOrMedia)
            << key;
    }
}

// Every key a game file can name: the built-in names, letters and digits.
std::vector<uint16_t> KeysAPadCanSend() {
    testing::FakePlatform platform;
    KeyNames names(platform);
    names.InitKeyNames();
    std::vector<uint16_t> keys;
    for (int code = 1; code < KeyNames::kSlotCount; ++code)
        if (!names.Slot(code).Name.empty() || (code >= '0' && code <= '9') ||
            (code >= 'A' && code <= 'Z'))
            keys.push_back(static_cast<uint16_t>(code));
    return keys;
}

TEST(RawInputKeys, EveryKeyArrivesWithItsOwnScanCodeAndTheE0PrefixOnlyWhereKeyboardsSendIt) {
    TestWindow window(L"raw input");
    ASSERT_TRUE(window.BringToFront());
    ASSERT_TRUE(window.ListenToRawInput());

    std::vector<KeyEvent> sent;
    for (uint16_t key : KeysAPadCanSend()) {
        const uint16_t scanCode = ScanCodeOf(key);
        // A key no keyboard has (Select, Execute, ...) has no scan code to check.
        if (scanCode == 0) continue;
        // The name table's extended column, which is no guide to the prefix.
        sent.push_back({key, scanCode, 0});
        sent.push_back({key, scanCode, kKeyEventKeyUp | kKeyEventExtended});
    }
    ASSERT_GT(sent.size(), 100u);
    SendKeyEvents(sent.data(), static_cast<int>(sent.size()));

    const std::vector<RawKey>& got = window.WaitForRawKeys(sent.size());
    ASSERT_EQ(got.size(), sent.size());
    for (size_t n = 0; n < sent.size(); ++n) {
        SCOPED_TRACE(sent[n].virtualKey);
        EXPECT_EQ(got[n].makeCode, sent[n].scanCode & 0xFF);
        EXPECT_EQ(got[n].e0, kDocumentedExtended.count(sent[n].virtualKey) > 0);
        EXPECT_EQ(got[n].up, (sent[n].flags & kKeyEventKeyUp) != 0);
    }
}

}  // namespace
}  // namespace kelvaro::win32_backend
