/*
 * Writes new contents under a generated name and moves the result over the target at the end.
 * Calls go in the order Create, Write, ReplaceTarget. name_ is set from a successful Create until
 * a successful move, and the destructor deletes whatever it still names, so callers can simply
 * return on a failure.
 */
#include "platform/win32/TemporaryFile.h"

#include <atomic>

#include "platform/TemporaryFileName.h"
#include "platform/win32/BriefHoldRetry.h"

namespace kelvaro::win32_backend {
namespace {

// What a replaced file keeps of the old one. Read-only is not among them: a
// read-only file refuses to be replaced. A rewritten file is marked for backup.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

}  // namespace

TemporaryFile::~TemporaryFile() {
    // Closed first: the handle was opened with no sharing, and Windows would refuse to delete the
    // file while it is open.
    Close();
    if (!name_.empty()) DeleteFileW(name_.c_str());
}

bool TemporaryFile::Create() {
    // A name left by a crashed run with the same process id is skipped.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string ascii = TemporaryFileName(GetCurrentProcessId(), counter.fetch_add(1));
        std::wstring name(ascii.begin(), ascii.end());
        handle_ = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (handle_ != INVALID_HANDLE_VALUE) {
            name_ = std::move(name);
            return true;
        }
        // Only a taken name is worth another number; any other error, such as a folder that cannot
        // be written to, would just repeat.
        if (GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    return false;
}

bool TemporaryFile::Write(const char* data, size_t size) {
    while (size > 0) {
        // WriteFile counts in a DWORD, so a large buffer goes out in pieces of at most 1 GiB. A
        // write of 0 bytes counts as failure, or the loop might never end.
        const DWORD piece = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!::WriteFile(handle_, data, piece, &written, nullptr) || written == 0) return false;
        data += written;
        size -= written;
    }
    return true;
}

bool TemporaryFile::Close() {
    if (handle_ == INVALID_HANDLE_VALUE) return true;
    const bool ok = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return ok;
}

bool TemporaryFile::ReplaceTarget(const std::wstring& target) {
    if (handle_ == INVALID_HANDLE_VALUE) return false;
    const bool flushed = FlushFileBuffers(handle_) != 0;
    // Close stands first in the condition so that it runs even when the flush failed.
    if (!Close() || !flushed) return false;
    DWORD attributes = FILE_ATTRIBUTE_ARCHIVE;
    const DWORD old = GetFileAttributesW(target.c_str());
    if (old != INVALID_FILE_ATTRIBUTES) {
        if (old & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return false;
        attributes |= old & kKeptAttributes;
    }
    // This also takes off the hidden attribute given by Create: a new target ends up visible, and
    // one that was hidden stays hidden.
    if (!SetFileAttributesW(name_.c_str(), attributes)) return false;
    if (!RetryWhileHeldBriefly([&] {
            return MoveFileExW(name_.c_str(), target.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        }))
        return false;
    name_.clear();
    return true;
}

}  // namespace kelvaro::win32_backend
