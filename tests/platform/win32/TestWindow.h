#pragma once

// A top-level window of this process brought to the front, recording the
// key messages it receives. Every wait is bounded.

#include <string>
#include <vector>

#include "platform/win32/WinApi.h"

namespace kelvaro::win32_backend {

struct KeyMessage {
    UINT message;
    WPARAM virtualKey;
    UINT scanCode;
    bool extended;
};

// A key as raw input reports it, which is how many games read the keyboard.
struct RawKey {
    USHORT virtualKey;
    USHORT makeCode;
    bool e0;
    bool up;
};

class TestWindow {
public:
    explicit TestWindow(const wchar_t* title);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND Handle() const { return window_; }
    // Makes it the foreground window; false when that did not happen in time.
    bool BringToFront();
    // Runs the message loop until `count` key messages came or the time ran out.
    const std::vector<KeyMessage>& WaitForKeys(size_t count, DWORD timeoutMs = 5000);
    // Registers the window for raw keyboard input; false when refused.
    bool ListenToRawInput();
    // Runs the message loop until `count` raw keys came or the time ran out.
    const std::vector<RawKey>& WaitForRawKeys(size_t count, DWORD timeoutMs = 5000);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Pump();

    HWND window_ = nullptr;
    std::vector<KeyMessage> keys_;
    std::vector<RawKey> rawKeys_;
};

}  // namespace kelvaro::win32_backend
