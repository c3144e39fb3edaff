#pragma once

// The windows' fonts: the gothic font of Japanese Windows, 12 pixels high, in
// the Shift-JIS character set; a fixed-pitch one for the key grid. Made once
// and kept while the windows live.

#include "ui/win32/Win32Api.h"

namespace kelvaro::ui::win32 {

class WindowFonts {
public:
    WindowFonts();
    ~WindowFonts();
    WindowFonts(const WindowFonts&) = delete;
    WindowFonts& operator=(const WindowFonts&) = delete;

    HFONT Window() const { return window_; }
    HFONT FixedPitch() const { return fixedPitch_; }

private:
    HFONT window_;
    HFONT fixedPitch_;
};

}  // namespace kelvaro::ui::win32
