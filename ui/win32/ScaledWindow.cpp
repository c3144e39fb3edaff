#include "ui/win32/ScaledWindow.h"

#include "ui/win32/WindowScale.h"

namespace kelvaro::ui::win32 {

ScaledWindow::ScaledWindow(HWND window, const WindowSpec& spec)
    : window_(window),
      client_{spec.clientWidth, spec.clientHeight},
      layoutDpi_(PlaceScaledWindow(window_, client_, WindowDpi(window_), nullptr)),
      fonts_(layoutDpi_) {}

void ScaledWindow::DpiChanged(WPARAM wParam, LPARAM lParam, const Relayout& relayout) {
    const RECT suggested = *reinterpret_cast<const RECT*>(lParam);
    layoutDpi_ = PlaceScaledWindow(window_, client_, HIWORD(wParam), &suggested);
    WindowFonts fonts(layoutDpi_);
    relayout(layoutDpi_, fonts);
    fonts_.Swap(fonts);
}

}  // namespace kelvaro::ui::win32
