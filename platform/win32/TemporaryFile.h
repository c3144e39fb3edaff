#pragma once

// How a file in the current folder is replaced atomically: the new contents
// go to a temporary file beside it, reach the disk, and the temporary file is
// then moved over the old one in one step. Until that step the old file is
// untouched; a temporary file not moved is deleted.

#include <cstddef>
#include <string>

#include "platform/win32/WinApi.h"

namespace kelvaro::win32_backend {

class TemporaryFile {
public:
    TemporaryFile() = default;
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Creates a new, hidden temporary file in the current folder.
    bool Create();
    bool Write(const char* data, size_t size);
    // Flushes and closes it, gives it the target's attributes when the target
    // exists, and moves it over the target. False, with the target as it was,
    // when any step fails (a read-only or open target included).
    bool ReplaceTarget(const std::wstring& target);

private:
    bool Close();

    HANDLE handle_ = INVALID_HANDLE_VALUE;
    std::wstring name_;
};

}  // namespace kelvaro::win32_backend
