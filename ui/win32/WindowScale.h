#pragma once

// Windows drawn sharp at any screen scale: the window tables are pixels at
// 96 dpi, and each window is laid out at its monitor's dpi, or a little
// less where the window would not fit that monitor's work area. Where the
// system lacks the per-monitor calls (before Windows 10 1607, Wine), the
// system dpi stands in.

#include "ui/win32/Win32Api.h"

namespace kelvaro::ui::win32 {

inline constexpr int kBaseDpi = 96;

// `pixels` at 96 dpi in a window laid out at `layoutDpi`.
inline int Scaled(int pixels, int layoutDpi) { return MulDiv(pixels, layoutDpi, kBaseDpi); }

// The dpi a window laid out for `dpi` uses so that `client` (pixels at 96
// dpi) plus `frame` (pixels at `dpi`) fits in `workArea`: `dpi` itself when
// it fits, else the largest that fits, but never below three quarters of
// 96, where the texts would be too small to read; the window then stands
// out of the work area instead.
int FittedLayoutDpi(int dpi, SIZE client, SIZE frame, SIZE workArea);

// The dpi of the monitor the window is on, as the window sees it.
int WindowDpi(HWND window);

// What the frame (caption and borders) of a window of these styles adds to
// its client area at `dpi`.
SIZE FrameSize(DWORD style, DWORD extendedStyle, int dpi);

// The work area of the monitor that holds most of `rect`.
RECT WorkAreaAt(const RECT& rect);

// Places the window for its client area of `client` pixels at 96 dpi:
// centred in the work area of its monitor when `where` is null, else at
// `where`'s top-left corner kept inside that work area. Returns the dpi its
// controls are to be laid out at.
int PlaceScaledWindow(HWND window, SIZE client, int dpi, const RECT* where);

// The dialog manager's own rescaling of a dialog and of its controls' fonts
// on WM_DPICHANGED is turned off: the window lays out its controls itself.
// Called once the controls exist.
void KeepDialogLayoutOwn(HWND dialog);

}  // namespace kelvaro::ui::win32
