#pragma once

// Whether the program runs in the temporary folder: opened from inside a zip,
// Windows extracts it there and deletes it later, with the games saved
// beside it.

#include <string>
#include <string_view>

namespace kelvaro::win32_backend {

// True when `path` is `folder` or lies under it: whole path components,
// letter case ignored as Windows ignores it, a trailing backslash on either
// side ignored.
bool IsInsideFolder(std::wstring_view path, std::wstring_view folder);

// Full, long-name form of a path (the temporary folder is often given in
// 8.3 short names); the path itself when the system cannot say.
std::wstring LongFullPath(const std::wstring& path);

// Whether the current folder is the temporary folder or under it.
bool CurrentFolderIsTemporary();

}  // namespace kelvaro::win32_backend
