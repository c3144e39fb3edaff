#pragma once

// Files in the current folder through the W functions. Names are CP932 in the
// program and converted explicitly, never through the process code page; a
// name that does not convert, names a folder ("." or "..") or holds a path
// character is refused, so no operation leaves the current folder.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::win32_backend {

class Win32Files {
public:
    // Files (not folders) whose names end in `extension`, compared without
    // regard to ASCII case as Windows does, sorted by their CP932 name bytes;
    // names that CP932 cannot hold are left out.
    std::vector<std::string> ListFiles(std::string_view extension) const;
    // At most maxBytes of a file on disk (not a device such as "CON"); false
    // when it cannot be read.
    bool ReadFile(const std::string& name, size_t maxBytes, std::string& contents) const;
    // Both replace the target atomically (TemporaryFile), keeping its hidden
    // and system attributes; a read-only target is left alone.
    bool WriteFile(const std::string& name, const std::string& contents) const;
    bool CopyFile(const std::string& from, const std::string& to) const;
    bool DeleteFile(const std::string& name) const;
    // True for anything of that name but a folder.
    bool FileExists(const std::string& name) const;
};

}  // namespace kelvaro::win32_backend
