/*
 * Converts with two calls each way: the first, given no buffer, returns the length needed, and the
 * second fills a string of exactly that size.
 */
#include "platform/win32/Utf8Wide.h"

#include "platform/win32/WinApi.h"

namespace kelvaro::win32_backend {

std::wstring WideOfUtf8(std::string_view utf8) {
    // The size is passed explicitly, so no final zero is counted. For an empty text both calls
    // return 0 and the result is empty.
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8OfWide(std::wstring_view wide) {
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

}  // namespace kelvaro::win32_backend
