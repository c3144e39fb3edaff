#pragma once

// The Linux backend of the platform seam: evdev pads, XTest key events, key
// state and window titles from the X server, POSIX files. Without an X server
// everything still works: key events are dropped, every key is up and the
// foreground title is empty.

#include "platform/Platform.h"
#include "platform/linux/EvdevPads.h"
#include "platform/linux/LinuxWakeUps.h"
#include "platform/linux/PosixFiles.h"
#include "platform/linux/X11Display.h"
#include "platform/linux/X11Keys.h"
#include "platform/linux/X11Windows.h"

namespace kelvaro {

class LinuxPlatform : public Platform {
public:
    // displayName nullptr = the X server named by $DISPLAY.
    explicit LinuxPlatform(const char* displayName = nullptr);

    bool HasDisplay() const { return display_.Get() != nullptr; }
    // The code the active layout gives the key on an X keycode, 0 for none:
    // what a key pressed in the program's own windows is named and stored by.
    int VirtualKeyOfKeycode(int keycode) { return keys_.VirtualKeyOfKeycode(keycode); }
    // What wakes the idle loop when a pad, a key or the window in front changes.
    WakeUps& WakeUpSources() { return wakeUps_; }

    // A pad's reading is what its device file last reported to the
    // wake-ups: reading it asks the system for nothing.
    std::optional<PadReading> ReadPad(int pad) override;
    uint32_t PadConnectionCount() const override;
    uint16_t ScanCodeOf(uint16_t virtualKey) override;
    void SendKeyEvents(const KeyEvent* events, int count) override;
    bool KeyDown(int virtualKey) override;
    uint64_t KeyStateVersion() override;
    // The state of the left key now; X keeps no record of presses between
    // two queries.
    bool LeftModifierDownOrPressed(int virtualKey) override;
    size_t ForegroundWindowTitle(char* buffer, size_t size) override;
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

    linux_backend::X11Display display_;
    linux_backend::X11Keys keys_;
    linux_backend::X11Windows windows_;
    linux_backend::EvdevPads pads_;
    linux_backend::LinuxWakeUps wakeUps_;
    linux_backend::PosixFiles files_;
    int fileError_ = 0;
};

}  // namespace kelvaro
