#pragma once

// The sizes the program's windows have on both desktops, in pixels: the Qt
// and the Win32 windows are the same windows and must not drift apart.

namespace kelvaro::ui::layout {

inline constexpr int kFontPixels = 12;

inline constexpr int kGridColumnWidth = 64;
inline constexpr int kGridRowHeight = 24;

inline constexpr int kMainClientWidth = 873;
inline constexpr int kMainClientHeight = 655;
inline constexpr int kMainTopPanelHeight = 49;
inline constexpr int kMainListPanelWidth = 153;
inline constexpr int kMainListItemHeight = 12;

inline constexpr int kSettingsClientWidth = 461;
inline constexpr int kSettingsClientHeight = 637;
inline constexpr int kSettingsCountLabelWidth = 24;

inline constexpr int kNameClientWidth = 328;
inline constexpr int kNameClientHeight = 48;

}  // namespace kelvaro::ui::layout
