/*
 * Converts text with the Win32 code page functions, with UTF-16 as the form in between. ToWide and
 * FromWide each measure the result first and then convert into a string of that size. The two
 * UTF-8 functions chain them through a local wide string and stop at the first half that fails.
 */
#include <windows.h>

#include <climits>

#include "text/Cp932.h"
#include "text/Cp932Wide.h"

namespace kelvaro {
namespace {

constexpr UINT kCp932 = 932;

bool ToWide(UINT codePage, std::string_view in, std::wstring& out) {
    out.clear();
    // The API reports a length of zero as an error, so empty text has to succeed here.
    if (in.empty()) return true;
    // The API takes its lengths as int, so the cast below must not overflow.
    if (in.size() > INT_MAX) return false;
    const int inLength = static_cast<int>(in.size());
    const int length =
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in.data(), inLength, nullptr, 0);
    if (length <= 0) return false;
    out.resize(static_cast<size_t>(length));
    return MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in.data(), inLength, out.data(),
                               length) == length;
}

bool FromWide(UINT codePage, std::wstring_view in, std::string& out) {
    out.clear();
    if (in.empty()) return true;
    if (in.size() > INT_MAX) return false;
    const int inLength = static_cast<int>(in.size());
    // UTF-8 refuses a lone surrogate through its flag; code page 932 reports a
    // character it had to replace through usedDefault, and takes no such flag.
    const bool utf8 = codePage == CP_UTF8;
    const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    // For CP_UTF8 the API fails the call if it is given a usedDefault pointer, so that must be
    // null.
    BOOL* usedDefaultOut = utf8 ? nullptr : &usedDefault;
    const int length = WideCharToMultiByte(codePage, flags, in.data(), inLength, nullptr, 0,
                                           nullptr, usedDefaultOut);
    // A replaced character already shows while measuring, before out is resized.
    if (length <= 0 || usedDefault) return false;
    out.resize(static_cast<size_t>(length));
    return WideCharToMultiByte(codePage, flags, in.data(), inLength, out.data(), length, nullptr,
                               usedDefaultOut) == length &&
           !usedDefault;
}

}  // namespace

bool Cp932ToWide(std::string_view cp932, std::wstring& out) { return ToWide(kCp932, cp932, out); }

bool WideToCp932(std::wstring_view wide, std::string& out) { return FromWide(kCp932, wide, out); }

bool Utf8ToCp932(std::string_view utf8, std::string& out) {
    std::wstring wide;
    return ToWide(CP_UTF8, utf8, wide) && FromWide(kCp932, wide, out);
}

bool Cp932ToUtf8(std::string_view cp932, std::string& out) {
    std::wstring wide;
    return ToWide(kCp932, cp932, wide) && FromWide(CP_UTF8, wide, out);
}

}  // namespace kelvaro
