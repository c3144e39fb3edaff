#pragma once

// A window's size, place and fonts at the dpi of the monitor it is on: set
// when it is made and again on WM_DPICHANGED, when the window is moved to
// where the system suggests and its controls are laid out anew.

#include <functional>

#include "ui/common/ControlTable.h"
#include "ui/win32/Win32Api.h"
#include "ui/win32/WindowFont.h"

namespace kelvaro::ui::win32 {

class ScaledWindow {
public:
    // Lays out the controls at a dpi, in fonts made for it.
    using Relayout = std::function<void(int layoutDpi, const WindowFonts& fonts)>;

    // Sizes `window` for `spec`'s client area and centres it.
    ScaledWindow(HWND window, const WindowSpec& spec);

    int LayoutDpi() const { return layoutDpi_; }
    const WindowFonts& Fonts() const { return fonts_; }
    // WM_DPICHANGED's parameters; the old fonts go once `relayout` has
    // given the controls the new ones.
    void DpiChanged(WPARAM wParam, LPARAM lParam, const Relayout& relayout);

private:
    HWND window_;
    SIZE client_;
    int layoutDpi_;
    WindowFonts fonts_;
};

}  // namespace kelvaro::ui::win32
