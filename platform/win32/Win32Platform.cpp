/*
 * Hands the platform calls to the parts that do the work and adds the error record for files.
 * ReadFile, WriteFile, CopyFile and DeleteFile clear the thread's last error, do their work and
 * pass the result through NoteFailure, which keeps the error code in fileError_. FileFailureReason
 * later turns that code into CP932 text.
 */
#include "platform/win32/Win32Platform.h"

#include <string>

#include "platform/win32/SendInputKeys.h"
#include "platform/win32/WinApi.h"
#include "text/Cp932Wide.h"

namespace kelvaro {

std::optional<PadReading> Win32Platform::ReadPad(int pad) {
    wakeUps_.PadRead();
    return pads_.Read(pad);
}

void Win32Platform::BeginPadPoll() { pads_.Update(); }

uint32_t Win32Platform::PadConnectionCount() const { return pads_.ConnectionCount(); }

uint16_t Win32Platform::ScanCodeOf(uint16_t virtualKey) {
    return win32_backend::ScanCodeOf(virtualKey);
}

void Win32Platform::SendKeyEvents(const KeyEvent* events, int count) {
    win32_backend::SendKeyEvents(events, count);
}

bool Win32Platform::KeyDown(int virtualKey) { return win32_backend::KeyDown(virtualKey); }

bool Win32Platform::LeftModifierDownOrPressed(int virtualKey) {
    return win32_backend::KeyDownOrPressedSince(virtualKey);
}

size_t Win32Platform::ForegroundWindowTitle(char* buffer, size_t size) {
    return title_.Read(buffer, size);
}

std::vector<std::string> Win32Platform::ListFiles(std::string_view extension) {
    return files_.ListFiles(extension);
}

bool Win32Platform::ReadFile(const std::string& name, size_t maxBytes, std::string& contents) {
    // A name such as ".." is refused without a failing system call; without this reset,
    // NoteFailure would then record an error left by some earlier call.
    SetLastError(ERROR_SUCCESS);
    return NoteFailure(files_.ReadFile(name, maxBytes, contents));
}

bool Win32Platform::WriteFile(const std::string& name, const std::string& contents) {
    SetLastError(ERROR_SUCCESS);
    return NoteFailure(files_.WriteFile(name, contents));
}

bool Win32Platform::CopyFile(const std::string& from, const std::string& to) {
    SetLastError(ERROR_SUCCESS);
    return NoteFailure(files_.CopyFile(from, to));
}

bool Win32Platform::DeleteFile(const std::string& name) {
    SetLastError(ERROR_SUCCESS);
    return NoteFailure(files_.DeleteFile(name));
}

bool Win32Platform::NoteFailure(bool done) {
    // Read at once, before another system call can change it. A success leaves fileError_ alone,
    // so the reason told is that of the latest failure even when later calls succeeded.
    if (!done) fileError_ = GetLastError();
    return done;
}

std::string Win32Platform::FileFailureReason() {
    if (fileError_ == ERROR_SUCCESS) return {};
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, fileError_, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // text stays null when the system has no message for the code. Otherwise the system allocated
    // it, so it is copied here and then released with LocalFree.
    std::wstring wide(text != nullptr ? text : L"", length);
    if (text != nullptr) LocalFree(text);
    // The system's message ends with a line end.
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L' '))
        wide.pop_back();
    std::string reason;
    // Falls back to the number when there is no message or CP932 cannot hold it, as with a system
    // language whose letters it lacks: code 5 gives "error 5".
    if (wide.empty() || !WideToCp932(wide, reason)) reason = "error " + std::to_string(fileError_);
    return reason;
}

bool Win32Platform::FileExists(const std::string& name) { return files_.FileExists(name); }

}  // namespace kelvaro
