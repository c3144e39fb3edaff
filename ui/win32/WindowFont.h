#pragma once

// A window's fonts: the gothic font of Japanese Windows, 12 pixels high at
// 96 dpi, in the Shift-JIS character set; a fixed-pitch one for the key
// grid. Made for the dpi the window is laid out at, and made again when it
// changes.

#include "ui/win32/Win32Api.h"

namespace kelvaro::ui::win32 {

class WindowFonts {
public:
    explicit WindowFonts(int layoutDpi);
    ~WindowFonts();
    WindowFonts(const WindowFonts&) = delete;
    WindowFonts& operator=(const WindowFonts&) = delete;

    // Takes the other's fonts and gives it these to delete.
    void Swap(WindowFonts& other) noexcept;

    HFONT Window() const { return window_; }
    HFONT FixedPitch() const { return fixedPitch_; }

private:
    HFONT window_;
    HFONT fixedPitch_;
};

}  // namespace kelvaro::ui::win32
