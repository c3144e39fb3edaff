#include "TestWindow.h"

namespace kelvaro::win32_backend {
namespace {

constexpr wchar_t kClassName[] = L"KelvaroTestWindow";

}  // namespace

TestWindow::TestWindow(const wchar_t* title) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);  // fails harmlessly when already registered
    window_ = CreateWindowExW(0, kClassName, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300,
                              200, nullptr, nullptr, windowClass.hInstance, this);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TestWindow::~TestWindow() {
    if (window_) DestroyWindow(window_);
    Pump();
}

bool TestWindow::BringToFront() {
    const ULONGLONG deadline = GetTickCount64() + 5000;
    while (GetTickCount64() < deadline) {
        SetForegroundWindow(window_);
        SetFocus(window_);
        Pump();
        if (GetForegroundWindow() == window_ && GetFocus() == window_) return true;
        Sleep(10);
    }
    return false;
}

const std::vector<KeyMessage>& TestWindow::WaitForKeys(size_t count, DWORD timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (keys_.size() < count && GetTickCount64() < deadline) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        Pump();
    }
    return keys_;
}

bool TestWindow::ListenToRawInput() {
    RAWINPUTDEVICE keyboard{};
    keyboard.usUsagePage = 0x01;  // generic desktop
    keyboard.usUsage = 0x06;      // keyboard
    keyboard.hwndTarget = window_;
    return RegisterRawInputDevices(&keyboard, 1, sizeof keyboard) != FALSE;
}

const std::vector<RawKey>& TestWindow::WaitForRawKeys(size_t count, DWORD timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (rawKeys_.size() < count && GetTickCount64() < deadline) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        Pump();
    }
    return rawKeys_;
}

void TestWindow::Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

LRESULT CALLBACK TestWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_INPUT: {
            RAWINPUT input;
            UINT size = sizeof input;
            if (self &&
                GetRawInputData(reinterpret_cast<HRAWINPUT>(lParam), RID_INPUT, &input, &size,
                                sizeof(RAWINPUTHEADER)) != static_cast<UINT>(-1) &&
                input.header.dwType == RIM_TYPEKEYBOARD) {
                const RAWKEYBOARD& key = input.data.keyboard;
                self->rawKeys_.push_back({key.VKey, key.MakeCode, (key.Flags & RI_KEY_E0) != 0,
                                          (key.Flags & RI_KEY_BREAK) != 0});
            }
            break;  // DefWindowProc cleans up after WM_INPUT
        }
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
            if (self)
                self->keys_.push_back({message, wParam, static_cast<UINT>((lParam >> 16) & 0xFF),
                                       ((lParam >> 24) & 1) != 0});
            return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace kelvaro::win32_backend
