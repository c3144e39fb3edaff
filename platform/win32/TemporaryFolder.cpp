/*
 * Tells whether the current folder lies in the temporary one by bringing both to full long names
 * and comparing them as text. The system calls go through Filled, whose empty result means
 * failure: LongFullPath then falls back to the form it had, and CurrentFolderIsTemporary answers
 * false.
 */
#include "platform/win32/TemporaryFolder.h"

#include "platform/win32/WinApi.h"

namespace kelvaro::win32_backend {

namespace {

std::wstring_view WithoutTrailingSlash(std::wstring_view path) {
    while (!path.empty() && (path.back() == L'\\' || path.back() == L'/')) path.remove_suffix(1);
    return path;
}

// What a W function writes into a buffer it sizes: asked once for the size.
template <class Call>
std::wstring Filled(Call call) {
    std::wstring text(MAX_PATH, L'\0');
    DWORD length = call(text.data(), static_cast<DWORD>(text.size()));
    // When the buffer is too small these functions return the size needed, final zero included; on
    // success they return the length without it. So 260 for a buffer of 260 means too small.
    if (length >= text.size()) {
        text.resize(length);
        length = call(text.data(), static_cast<DWORD>(text.size()));
    }
    // Empty when the call failed, or when the text grew between the two calls and still does not
    // fit.
    text.resize(length < text.size() ? length : 0);
    return text;
}

}  // namespace

bool IsInsideFolder(std::wstring_view path, std::wstring_view folder) {
    path = WithoutTrailingSlash(path);
    folder = WithoutTrailingSlash(folder);
    if (folder.empty() || path.size() < folder.size()) return false;
    // With the folder C:\Temp, the path C:\Temp\a passes because a backslash follows the prefix,
    // while C:\Temporary does not.
    if (path.size() > folder.size() && path[folder.size()] != L'\\') return false;
    return CompareStringOrdinal(path.data(), static_cast<int>(folder.size()), folder.data(),
                                static_cast<int>(folder.size()), TRUE) == CSTR_EQUAL;
}

std::wstring LongFullPath(const std::wstring& path) {
    std::wstring full = Filled([&](wchar_t* buffer, DWORD size) {
        return GetFullPathNameW(path.c_str(), size, buffer, nullptr);
    });
    if (full.empty()) full = path;
    // The long name can only be looked up for a path that exists; for others the full path is
    // returned.
    std::wstring longName = Filled(
        [&](wchar_t* buffer, DWORD size) { return GetLongPathNameW(full.c_str(), buffer, size); });
    return longName.empty() ? full : longName;
}

bool CurrentFolderIsTemporary() {
    const std::wstring temporary =
        Filled([](wchar_t* buffer, DWORD size) { return GetTempPathW(size, buffer); });
    const std::wstring current =
        Filled([](wchar_t* buffer, DWORD size) { return GetCurrentDirectoryW(size, buffer); });
    if (temporary.empty() || current.empty()) return false;
    return IsInsideFolder(LongFullPath(current), LongFullPath(temporary));
}

}  // namespace kelvaro::win32_backend
