/*
 * Each operation that takes a name converts it through DiskName and stops there when the name is
 * refused. Reading goes through OpenDiskFile and ReadSome; writing and copying fill a
 * TemporaryFile, which is moved over the target at the end or deletes itself when a step fails.
 * The class holds no state, so its calls need no order among themselves.
 */
#include "platform/win32/Win32Files.h"

#include <algorithm>

#include "platform/win32/BriefHoldRetry.h"
#include "platform/win32/TemporaryFile.h"
#include "platform/win32/WinApi.h"
#include "text/Cp932Wide.h"

namespace kelvaro::win32_backend {
namespace {

bool DiskName(const std::string& cp932, std::wstring& wide) {
    if (cp932.empty() || !Cp932ToWide(cp932, wide)) return false;
    if (wide == L"." || wide == L"..") return false;
    // The explicit length 4 brings the zero into the search: a W function would cut a name at a
    // zero inside it and act on another file. The colon keeps out drive prefixes and alternate
    // data streams.
    return wide.find_first_of(std::wstring_view(L"\\/:\0", 4)) == std::wstring::npos;
}

bool EndsWithIgnoringCase(std::wstring_view name, std::wstring_view extension) {
    // Without this check the subtraction below would wrap around for a name shorter than the
    // extension.
    if (name.size() < extension.size()) return false;
    std::wstring_view end = name.substr(name.size() - extension.size());
    return CompareStringOrdinal(end.data(), static_cast<int>(end.size()), extension.data(),
                                static_cast<int>(extension.size()), TRUE) == CSTR_EQUAL;
}

// Closes a file on every way out of a scope. It owns the handle, so it cannot be copied: two
// owners would close it twice.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

// A file on disk opened for reading; INVALID_HANDLE_VALUE for anything else,
// so a device under a game file's name ("CON", "COM1") cannot block the
// program. Reading lets others write to it or delete it.
HANDLE OpenDiskFile(const std::wstring& name) {
    HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return handle;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return INVALID_HANDLE_VALUE;
    }
    return handle;
}

// Reads up to `size` bytes; false on a read error, `got` 0 at the end.
bool ReadSome(HANDLE handle, char* buffer, size_t size, DWORD& got) {
    // Capped at 1 GiB so that the size fits a DWORD. One call may read less than was asked for;
    // callers loop until got is 0.
    return ::ReadFile(handle, buffer, static_cast<DWORD>(std::min<size_t>(size, 1u << 30)), &got,
                      nullptr) != 0;
}

// Copies the file into temp and closes it again: Windows replaces no file
// that is open, so a copy onto itself needs the source closed first.
bool CopyInto(const std::wstring& from, TemporaryFile& temp) {
    HANDLE opened = INVALID_HANDLE_VALUE;
    // The lambda keeps the handle in opened and tells the retry only whether the file could be
    // opened.
    RetryWhileHeldBriefly([&] { return (opened = OpenDiskFile(from)) != INVALID_HANDLE_VALUE; });
    Handle source(opened);
    // The source is checked before the temporary file is made, so a missing source creates nothing
    // on disk.
    if (source.Get() == INVALID_HANDLE_VALUE || !temp.Create()) return false;
    char buffer[8192];
    for (;;) {
        DWORD got = 0;
        if (!ReadSome(source.Get(), buffer, sizeof buffer, got)) return false;
        // An empty source ends here on the first pass and gives an empty copy.
        if (got == 0) return true;
        if (!temp.Write(buffer, got)) return false;
    }
}

}  // namespace

std::vector<std::string> Win32Files::ListFiles(std::string_view extension) const {
    std::vector<std::string> names;
    std::wstring wideExtension;
    if (!Cp932ToWide(extension, wideExtension)) return names;
    WIN32_FIND_DATAW entry;
    // Lists everything and filters by the end of the long name: a Windows pattern such as *.txt
    // can also match through 8.3 short names and so find a file ending in .txtx.
    HANDLE find =
        FindFirstFileExW(L"*", FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE) return names;
    std::string cp932;
    do {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (!EndsWithIgnoringCase(entry.cFileName, wideExtension)) continue;
        if (WideToCp932(entry.cFileName, cp932)) names.push_back(cp932);
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    std::sort(names.begin(), names.end());  // char_traits<char> compares as unsigned bytes
    return names;
}

bool Win32Files::ReadFile(const std::string& name, size_t maxBytes, std::string& contents) const {
    std::wstring wide;
    if (!DiskName(name, wide)) return false;
    Handle file(OpenDiskFile(wide));
    if (file.Get() == INVALID_HANDLE_VALUE) return false;
    // Cleared only once the file is open: a refused name or a failed open leaves the caller's
    // string as it was, while a read error leaves the part read so far.
    contents.clear();
    char buffer[8192];
    // A longer file is cut, not refused: with maxBytes 10000 the reads ask for at most 8192 and
    // then 1808 bytes, and the result is true.
    while (contents.size() < maxBytes) {
        DWORD got = 0;
        if (!ReadSome(file.Get(), buffer, std::min(sizeof buffer, maxBytes - contents.size()), got))
            return false;
        if (got == 0) break;
        contents.append(buffer, got);
    }
    return true;
}

bool Win32Files::WriteFile(const std::string& name, const std::string& contents) const {
    std::wstring wide;
    if (!DiskName(name, wide)) return false;
    TemporaryFile temp;
    return temp.Create() && temp.Write(contents.data(), contents.size()) &&
           temp.ReplaceTarget(wide);
}

bool Win32Files::CopyFile(const std::string& from, const std::string& to) const {
    std::wstring fromWide, toWide;
    // Both names are checked before any file is touched.
    if (!DiskName(from, fromWide) || !DiskName(to, toWide)) return false;
    TemporaryFile temp;
    if (!CopyInto(fromWide, temp)) return false;
    return temp.ReplaceTarget(toWide);
}

bool Win32Files::DeleteFile(const std::string& name) const {
    std::wstring wide;
    return DiskName(name, wide) &&
           RetryWhileHeldBriefly([&] { return DeleteFileW(wide.c_str()) != 0; });
}

bool Win32Files::FileExists(const std::string& name) const {
    std::wstring wide;
    if (!DiskName(name, wide)) return false;
    // Asks for the attributes without opening the file, so one that another program holds open
    // still counts as existing.
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace kelvaro::win32_backend
