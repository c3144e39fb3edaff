#include "ui/win32/WindowScale.h"

#include <algorithm>
#include <cstdint>

namespace kelvaro::ui::win32 {

namespace {

constexpr int kSmallestLayoutDpi = kBaseDpi * 3 / 4;

// A function of user32 that older systems lack, looked up once.
template <class Function>
Function User32Function(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

int SystemDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kBaseDpi;
}

}  // namespace

int FittedLayoutDpi(int dpi, SIZE client, SIZE frame, SIZE workArea) {
    if (client.cx <= 0 || client.cy <= 0) return dpi;
    const int byWidth = static_cast<int>((workArea.cx - frame.cx) * int64_t{kBaseDpi} / client.cx);
    const int byHeight = static_cast<int>((workArea.cy - frame.cy) * int64_t{kBaseDpi} / client.cy);
    return std::clamp(std::min(byWidth, byHeight), std::min(dpi, kSmallestLayoutDpi), dpi);
}

int WindowDpi(HWND window) {
    using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = User32Function<GetDpiForWindowCall>("GetDpiForWindow");
    if (getDpiForWindow != nullptr) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi > 0) return static_cast<int>(dpi);
    }
    return SystemDpi();
}

SIZE FrameSize(DWORD style, DWORD extendedStyle, int dpi) {
    using AdjustForDpiCall = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = User32Function<AdjustForDpiCall>("AdjustWindowRectExForDpi");
    RECT frame = {0, 0, 0, 0};
    if (adjustForDpi == nullptr ||
        !adjustForDpi(&frame, style, FALSE, extendedStyle, static_cast<UINT>(dpi))) {
        frame = {0, 0, 0, 0};
        AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
    }
    return {frame.right - frame.left, frame.bottom - frame.top};
}

RECT WorkAreaAt(const RECT& rect) {
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return monitor.rcWork;
    }
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

int PlaceScaledWindow(HWND window, SIZE client, int dpi, const RECT* where) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto extendedStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    RECT now;
    GetWindowRect(window, &now);
    const RECT work = WorkAreaAt(where != nullptr ? *where : now);
    const SIZE workSize = {work.right - work.left, work.bottom - work.top};
    const SIZE frame = FrameSize(style, extendedStyle, dpi);
    const int layoutDpi = FittedLayoutDpi(dpi, client, frame, workSize);
    const int width = Scaled(client.cx, layoutDpi) + frame.cx;
    const int height = Scaled(client.cy, layoutDpi) + frame.cy;
    int left = work.left + (workSize.cx - width) / 2;
    int top = work.top + (workSize.cy - height) / 2;
    if (where != nullptr) {
        left = std::clamp<int>(where->left, work.left, std::max(work.left, work.right - width));
        top = std::clamp<int>(where->top, work.top, std::max(work.top, work.bottom - height));
    }
    SetWindowPos(window, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // The frame drawn may differ from the one computed (a system that draws
    // frames at its own dpi, not the monitor's): the client area decides.
    RECT inside;
    GetClientRect(window, &inside);
    const int wider = Scaled(client.cx, layoutDpi) - inside.right;
    const int taller = Scaled(client.cy, layoutDpi) - inside.bottom;
    if (wider != 0 || taller != 0) {
        SetWindowPos(window, nullptr, 0, 0, width + wider, height + taller,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return layoutDpi;
}

void KeepDialogLayoutOwn(HWND dialog) {
    // DDC_DISABLE_ALL and DCDC_DISABLE_FONT_UPDATE | DCDC_DISABLE_RELAYOUT
    // (Windows 10 1703).
    constexpr int kDialogAll = 0x0001;
    constexpr int kControlAll = 0x0001 | 0x0002;
    using DialogBehaviourCall = BOOL(WINAPI*)(HWND, int, int);
    static const auto setDialog = User32Function<DialogBehaviourCall>("SetDialogDpiChangeBehavior");
    static const auto setControl =
        User32Function<DialogBehaviourCall>("SetDialogControlDpiChangeBehavior");
    if (setDialog != nullptr) setDialog(dialog, kDialogAll, kDialogAll);
    if (setControl == nullptr) return;
    for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
        setControl(control, kControlAll, kControlAll);
    }
}

}  // namespace kelvaro::ui::win32
