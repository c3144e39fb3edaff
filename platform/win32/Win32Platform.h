#pragma once

// The Windows backend of the platform seam: WinMM pads, SendInput key events,
// GetAsyncKeyState key state, the foreground window's title and files through
// the W functions. Every text crossing it is CP932, converted explicitly.

#include "platform/Platform.h"
#include "platform/win32/ForegroundRights.h"
#include "platform/win32/ForegroundTitle.h"
#include "platform/win32/Win32Files.h"
#include "platform/win32/Win32WakeUps.h"
#include "platform/win32/WinMmPads.h"

namespace kelvaro {

class Win32Platform : public Platform {
public:
    // What tells the idle loop when the next turn is due.
    WakeUps& WakeUpSources() { return wakeUps_; }

    std::optional<PadReading> ReadPad(int pad) override;
    void BeginPadPoll() override;
    uint32_t PadConnectionCount() const override;
    uint16_t ScanCodeOf(uint16_t virtualKey) override;
    void SendKeyEvents(const KeyEvent* events, int count) override;
    bool KeyDown(int virtualKey) override;
    // GetAsyncKeyState tells no change: a new value every time.
    uint64_t KeyStateVersion() override { return ++keyStateVersion_; }
    // Windows keeps the "pressed since the last query" bit, so a tap between
    // two queries is seen.
    bool LeftModifierDownOrPressed(int virtualKey) override;
    size_t ForegroundWindowTitle(char* buffer, size_t size) override;
    bool ForegroundRefusesKeys() override { return foregroundRights_.RefusesKeys(); }
    std::vector<std::string> ListFiles(std::string_view extension) override;
    bool ReadFile(const std::string& name, size_t maxBytes, std::string& contents) override;
    bool WriteFile(const std::string& name, const std::string& contents) override;
    bool CopyFile(const std::string& from, const std::string& to) override;
    bool DeleteFile(const std::string& name) override;
    bool FileExists(const std::string& name) override;
    std::string FileFailureReason() override;

private:
    // Keeps the error of a file call that failed, for FileFailureReason.
    bool NoteFailure(bool done);

    win32_backend::WinMmPads pads_;
    win32_backend::ForegroundTitle title_;
    win32_backend::ForegroundRights foregroundRights_;
    win32_backend::Win32Files files_;
    win32_backend::Win32WakeUps wakeUps_;
    unsigned long fileError_ = 0;
    uint64_t keyStateVersion_ = 0;
};

}  // namespace kelvaro
