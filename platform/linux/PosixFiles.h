#pragma once

// Files in the current directory. Names are CP932 in the program and UTF-8 on
// disk; a name that does not convert, names a folder ("." or "..") or holds a
// '/' or a zero byte is refused, so no operation leaves the current directory.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::linux_backend {

class PosixFiles {
public:
    // Regular files whose names end in the CP932 `extension` (case counts),
    // sorted by their CP932 name bytes; names that do not convert both ways
    // unchanged are left out.
    std::vector<std::string> ListFiles(std::string_view extension) const;
    // At most maxBytes of a regular file; false when it cannot be read.
    bool ReadFile(const std::string& name, size_t maxBytes, std::string& contents) const;
    // Both replace the target atomically: a temporary file in the same folder,
    // synced to disk, then renamed over it. On failure the target is untouched
    // and the temporary file removed. A target the user may not write, or that
    // is no regular file, is refused; the replaced file's permission bits are
    // kept; a symbolic link is saved through, in its target's folder.
    bool WriteFile(const std::string& name, const std::string& contents) const;
    bool CopyFile(const std::string& from, const std::string& to) const;
    bool DeleteFile(const std::string& name) const;
    // Removes the temporary files that a crashed run left in the folder. Only
    // for the one instance that holds the folder: another one's would be live.
    void RemoveStaleTemporaryFiles() const;
    // True for anything of that name but a folder.
    bool FileExists(const std::string& name) const;
};

}  // namespace kelvaro::linux_backend
