#include <windows.h>

#include <climits>
#include <stdexcept>

#include "text/Cp932.h"

// Code page 932 through the system's own tables, named explicitly: the
// process code page may be anything. Text that does not convert exactly
// fails instead of turning into '?' or a look-alike character.

namespace kelvaro {
namespace {

constexpr UINT kCp932 = 932;

bool ToWide(UINT codePage, std::string_view in, std::wstring& out) {
    out.clear();
    if (in.empty()) return true;
    if (in.size() > INT_MAX) return false;
    int inLength = static_cast<int>(in.size());
    int length =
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
    int inLength = static_cast<int>(in.size());
    // UTF-8 refuses lone surrogates with a flag; code page 932 reports a
    // character it had to replace through usedDefault (and takes no flag).
    DWORD flags = codePage == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* usedDefaultOut = codePage == CP_UTF8 ? nullptr : &usedDefault;
    int length = WideCharToMultiByte(codePage, flags, in.data(), inLength, nullptr, 0, nullptr,
                                     usedDefaultOut);
    if (length <= 0 || usedDefault) return false;
    out.resize(static_cast<size_t>(length));
    return WideCharToMultiByte(codePage, flags, in.data(), inLength, out.data(), length, nullptr,
                               usedDefaultOut) == length &&
           !usedDefault;
}

bool Convert(UINT from, UINT to, std::string_view in, std::string& out) {
    std::wstring wide;
    return ToWide(from, in, wide) && FromWide(to, wide, out);
}

}  // namespace

bool Utf8ToCp932(std::string_view utf8, std::string& out) {
    return Convert(CP_UTF8, kCp932, utf8, out);
}

bool Cp932ToUtf8(std::string_view cp932, std::string& out) {
    return Convert(kCp932, CP_UTF8, cp932, out);
}

std::string Cp932(std::string_view utf8) {
    std::string out;
    if (!Utf8ToCp932(utf8, out))
        throw std::runtime_error("text not in CP932: " + std::string(utf8));
    return out;
}

}  // namespace kelvaro
