#pragma once

// The sizes both desktops draw with that no control table holds, in pixels.
// Where each control stands is in WindowTables.cpp.

namespace kelvaro::ui::layout {

inline constexpr int kFontPixels = 12;

inline constexpr int kGridColumnWidth = 64;
inline constexpr int kGridRowHeight = 24;

inline constexpr int kListItemHeight = 12;

}  // namespace kelvaro::ui::layout
