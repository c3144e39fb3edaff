#pragma once

// CP932 bytes to and from the UTF-16 of the W functions, always through code
// page 932 itself: never through the process code page, which is 1252 on a
// Western Windows.

#include <string>
#include <string_view>

#include "ui/win32/Win32Api.h"

namespace kelvaro::ui::win32 {

// Bytes CP932 does not define show as the system's replacement character.
std::wstring WideFromCp932(std::string_view bytes);
// False, `bytes` untouched, when CP932 cannot hold every character exactly.
bool Cp932FromWide(std::wstring_view text, std::string& bytes);

// The text of a window (a control's text), as UTF-16.
std::wstring WindowTextOf(HWND window);

}  // namespace kelvaro::ui::win32
