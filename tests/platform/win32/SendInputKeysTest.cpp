#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "TestWindow.h"
#include "platform/win32/SendInputKeys.h"

namespace kelvaro::win32_backend {
namespace {

constexpr uint16_t kF13 = 0x7C;  // on no keyboard here, so no one else presses it

KeyEvent Key(uint16_t virtualKey, uint16_t scanCode, bool up, bool extended = false) {
    return {virtualKey, scanCode,
            (up ? uint32_t{kKeyEventKeyUp} : 0) | (extended ? uint32_t{kKeyEventExtended} : 0)};
}

// Runs the probe beside this program and waits for its exit code, bounded.
class Probe {
public:
    Probe(int virtualKey, const char* state) {
        wchar_t path[MAX_PATH];
        DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
        std::wstring command(path, length);
        command = L"\"" + command.substr(0, command.find_last_of(L'\\') + 1) +
                  L"kelvaro_key_state_probe.exe\" " + std::to_wstring(virtualKey) + L" " +
                  std::wstring(state, state + strlen(state)) + L" 5000";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &process_);
    }
    ~Probe() {
        if (!started_) return;
        TerminateProcess(process_.hProcess, 3);
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
    }
    // The probe's exit code, or -1 when it did not start or end in time.
    int Result() {
        if (!started_ || WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) return -1;
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return static_cast<int>(code);
    }

private:
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

TEST(SendInputKeysTest, AKeySentIsSeenDownThenUpByAnotherProcess) {
    ASSERT_FALSE(KeyDown(kF13));
    KeyEvent down = Key(kF13, ScanCodeOf(kF13), false);
    KeyEvent up = Key(kF13, ScanCodeOf(kF13), true);

    Probe seesDown(kF13, "down");
    SendKeyEvents(&down, 1);
    EXPECT_EQ(seesDown.Result(), 0);
    EXPECT_TRUE(KeyDown(kF13));

    Probe seesUp(kF13, "up");
    SendKeyEvents(&up, 1);
    EXPECT_EQ(seesUp.Result(), 0);
    EXPECT_FALSE(KeyDown(kF13));
}

TEST(SendInputKeysTest, TheWindowInFrontGetsTheBatchInOrderWithScanCodesAndExtendedFlags) {
    TestWindow window(L"keys");
    ASSERT_TRUE(window.BringToFront());
    std::vector<KeyEvent> batch = {Key('A', 0x1E, false), Key(VK_RIGHT, 0x4D, false, true),
                                   Key('A', 0x1E, true), Key(VK_RIGHT, 0x4D, true, true)};
    // More than one SendInput call's worth: the order holds across them.
    for (int n = 0; n < 40; ++n) {
        batch.push_back(Key('B', 0x30, false));
        batch.push_back(Key('B', 0x30, true));
    }
    SendKeyEvents(batch.data(), static_cast<int>(batch.size()));

    const std::vector<KeyMessage>& got = window.WaitForKeys(batch.size());
    ASSERT_EQ(got.size(), batch.size());
    for (size_t n = 0; n < batch.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(got[n].virtualKey, batch[n].virtualKey);
        EXPECT_EQ(got[n].scanCode, batch[n].scanCode);
        EXPECT_EQ(got[n].extended, (batch[n].flags & kKeyEventExtended) != 0);
        EXPECT_EQ(got[n].message,
                  (batch[n].flags & kKeyEventKeyUp) ? UINT{WM_KEYUP} : UINT{WM_KEYDOWN});
    }
}

TEST(SendInputKeysTest, ALeftModifierTappedBetweenTwoQueriesIsSeenOnce) {
    KeyDownOrPressedSince(VK_LSHIFT);  // forget earlier presses
    KeyEvent tap[] = {Key(VK_LSHIFT, 0x2A, false), Key(VK_LSHIFT, 0x2A, true)};
    SendKeyEvents(tap, 2);
    // Wine answers a key that was up from a cache for up to 50 ms: ask until
    // the answer is fresh, bounded.
    bool seen = false;
    for (int n = 0; n < 100 && !seen; ++n) {
        seen = KeyDownOrPressedSince(VK_LSHIFT) != 0;
        if (!seen) Sleep(10);
    }
    EXPECT_TRUE(seen);
    EXPECT_FALSE(KeyDown(VK_LSHIFT));
    EXPECT_EQ(KeyDownOrPressedSince(VK_LSHIFT), 0);
}

TEST(SendInputKeysTest, ScanCodesComeFromTheKeyboardLayout) {
    struct Case {
        uint16_t virtualKey;
        uint16_t scanCode;
    } cases[] = {{'A', 0x1E},
                 {VK_RETURN, 0x1C},
                 {VK_LSHIFT, 0x2A},
                 {VK_RSHIFT, 0x36},
                 {VK_F1, 0x3B},
                 {VK_RIGHT, 0x4D},
                 {0, 0},
                 {0x100, 0}};
    for (const Case& c : cases) EXPECT_EQ(ScanCodeOf(c.virtualKey), c.scanCode) << c.virtualKey;
    EXPECT_FALSE(KeyDown(-1));
    EXPECT_FALSE(KeyDown(256));
}

}  // namespace
}  // namespace kelvaro::win32_backend
