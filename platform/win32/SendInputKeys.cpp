/*
 * Turns the program's key events into SendInput calls and answers key-state queries through
 * GetAsyncKeyState. The queries check the virtual-key code's range first, so one outside it reads
 * as not pressed, or as scan code 0; events to send go out without that check.
 */
#include "platform/win32/SendInputKeys.h"

#include <algorithm>

#include "platform/win32/ExtendedKeys.h"
#include "platform/win32/WinApi.h"

namespace kelvaro::win32_backend {
namespace {

// A batch goes out in pieces of this size, from the stack: no allocation in a turn.
constexpr int kChunk = 64;

bool ValidVirtualKey(int virtualKey) { return virtualKey > 0 && virtualKey < kVirtualKeyCount; }

}  // namespace

void SendKeyEvents(const KeyEvent* events, int count) {
    INPUT inputs[kChunk];
    // A batch of 130 events goes out as 64, 64 and 2; a count of 0 sends nothing.
    for (int start = 0; start < count; start += kChunk) {
        const int n = std::min(kChunk, count - start);
        for (int i = 0; i < n; ++i) {
            const KeyEvent& event = events[start + i];
            INPUT& input = inputs[i];
            input = INPUT{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = event.virtualKey;
            input.ki.wScan = event.scanCode;
            if (SendsExtendedScanCode(event.virtualKey)) {
                input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
            }
            if (event.flags & kKeyEventKeyUp) input.ki.dwFlags |= KEYEVENTF_KEYUP;
        }
        SendInput(static_cast<UINT>(n), inputs, sizeof(INPUT));
    }
}

bool KeyDown(int virtualKey) {
    return ValidVirtualKey(virtualKey) && (GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}

bool KeyDownOrPressedSince(int virtualKey) {
    // 0x8000 is the down bit and 0x0001 the pressed-since-last-query bit. KeyDown makes the same
    // system call, so asking it about a key also uses up that key's low bit.
    return ValidVirtualKey(virtualKey) && (GetAsyncKeyState(virtualKey) & 0x8001) != 0;
}

uint16_t ScanCodeOf(uint16_t virtualKey) {
    if (!ValidVirtualKey(virtualKey)) return 0;
    return static_cast<uint16_t>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
}

}  // namespace kelvaro::win32_backend
