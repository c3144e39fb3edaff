#include "platform/win32/Win32ProgramFolder.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/TemporaryFileName.h"
#include "platform/win32/Utf8Wide.h"

namespace kelvaro::win32_backend {

namespace {

// Hidden, and no game file: never listed.
constexpr const wchar_t* kLockFileName = L".kelvaro.lock";

// The system's sentence for an error code, without its line end.
std::string ErrorText(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring_view sentence(text, length);
    while (!sentence.empty() && (sentence.back() == L'\n' || sentence.back() == L'\r'))
        sentence.remove_suffix(1);
    std::string utf8 = sentence.empty() ? "error " + std::to_string(error) : Utf8OfWide(sentence);
    LocalFree(text);
    return utf8;
}

HANDLE OpenUnshared(DWORD access) {
    return CreateFileW(kLockFileName, access, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN,
                       nullptr);
}

}  // namespace

Win32ProgramFolder::~Win32ProgramFolder() {
    if (lock_ != INVALID_HANDLE_VALUE) CloseHandle(lock_);
}

std::string Win32ProgramFolder::Enter(const std::string& folder) {
    const std::wstring wide = WideOfUtf8(folder);
    // Whatever stops the folder being made also stops entering it, and that
    // error is the one told.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(wide), ignored);
    if (!SetCurrentDirectoryW(wide.c_str())) return folder + ": " + ErrorText(GetLastError());
    return {};
}

ProgramFolder::Claim Win32ProgramFolder::ClaimCurrent() {
    if (lock_ != INVALID_HANDLE_VALUE) CloseHandle(lock_);
    lock_ = OpenUnshared(GENERIC_READ | GENERIC_WRITE);
    // A read-only lock file still locks when opened for reading alone.
    if (lock_ == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED)
        lock_ = OpenUnshared(GENERIC_READ);
    if (lock_ != INVALID_HANDLE_VALUE) return Claim::Held;
    return GetLastError() == ERROR_SHARING_VIOLATION ? Claim::HeldElsewhere : Claim::Unavailable;
}

void Win32ProgramFolder::RemoveStaleTemporaryFiles() {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(L".kelvaro-*.tmp", &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
            continue;
        const std::wstring_view wide = found.cFileName;
        std::string ascii;
        for (const wchar_t c : wide) ascii.push_back(c < 0x80 ? static_cast<char>(c) : '?');
        // The pattern also matches short 8.3 names and ".kelvaro-x.tmp": only
        // a save's own name goes. One that cannot be removed stays: hidden,
        // never listed, harmless.
        if (IsTemporaryFileName(ascii)) DeleteFileW(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

std::string Win32ProgramFolder::CurrentPath() {
    const DWORD length = GetCurrentDirectoryW(0, nullptr);
    std::wstring wide(length, L'\0');
    wide.resize(GetCurrentDirectoryW(length, wide.data()));
    return Utf8OfWide(wide);
}

}  // namespace kelvaro::win32_backend
