/*
 * Takes the title as UTF-16, converts it into a reused CP932 string and copies out what fits the
 * caller's buffer.
 */
#include "platform/win32/ForegroundTitle.h"

#include <string_view>

#include "platform/win32/WinApi.h"
#include "text/Cp932Prefix.h"
#include "text/Cp932Wide.h"

namespace kelvaro::win32_backend {

size_t ForegroundTitle::Read(char* buffer, size_t size) {
    if (size == 0) return 0;
    // Written before anything can fail, so each later return of 0 leaves a terminated empty
    // string.
    buffer[0] = 0;
    HWND window = GetForegroundWindow();
    if (!window) return 0;
    const int length = GetWindowTextW(window, wide_, static_cast<int>(std::size(wide_)));
    if (length <= 0) return 0;
    if (!WideToCp932(std::wstring_view(wide_, static_cast<size_t>(length)), cp932_)) return 0;
    return CopyCp932Prefix(cp932_, buffer, size);
}

}  // namespace kelvaro::win32_backend
