#pragma once

// What an operating system backend gives Kelvaro's logic: pads, key events,
// key state, the foreground window's title and files in the current folder.
// engine/ and game/ reach the system only through this interface; each backend
// lives in its own folder. The program's own windows are another seam
// (game/ProgramWindows.h). Every text crossing it is CP932 bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/InputCodes.h"

namespace kelvaro {

// What a pad reports in one read: X and Y on kAxisMin..kAxisMax, and one bit
// per button (bit 0 = button 0), the buttons numbered as Windows numbers them.
struct PadReading {
    uint32_t x = kAxisCentre;
    uint32_t y = kAxisCentre;
    uint32_t buttons = 0;

    friend bool operator==(const PadReading&, const PadReading&) = default;
};

enum KeyEventFlag : uint32_t {
    kKeyEventExtended = 1,
    kKeyEventKeyUp = 2,
};

// One key-down or key-up for the foreground window, identified by its
// virtual-key code.
struct KeyEvent {
    uint16_t virtualKey = 0;
    uint16_t scanCode = 0;
    uint32_t flags = 0;

    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

class Platform {
public:
    virtual ~Platform() = default;

    // --- Pads 0..kPadCount-1 ---
    // What the pad shows now; none when there is no pad there.
    virtual std::optional<PadReading> ReadPad(int pad) = 0;
    // Called once before the pads of one poll are read, so a backend can
    // refresh all of them in one go.
    virtual void BeginPadPoll() {}
    // Grows by one whenever a pad is connected, so the logic can map a pad
    // that was plugged in (or back in) after the mapping was built.
    virtual uint32_t PadConnectionCount() const { return 0; }

    // --- Keys ---
    // PC set-1 scan code of a virtual key, 0 if it has none (key 0 as well).
    // Kept in each key event because a Windows backend sends it with SendInput.
    virtual uint16_t ScanCodeOf(uint16_t virtualKey) = 0;
    // Delivers the events to the foreground window in array order; count may be 0.
    virtual void SendKeyEvents(const KeyEvent* events, int count) = 0;
    // Whether the key is down now; false for a code outside 0..255.
    virtual bool KeyDown(int virtualKey) = 0;
    // Stays the same while no key KeyDown was asked about has gone down or up,
    // so the same questions need not be asked again; a backend that cannot
    // tell gives a new value at every call.
    virtual uint64_t KeyStateVersion() = 0;
    // Whether the left modifier (kLeftShift, kLeftControl or kLeftMenu) is
    // down now or was pressed since the previous query.
    virtual bool LeftModifierDownOrPressed(int virtualKey) = 0;

    // --- Foreground window ---
    // Title of the foreground window, zero-terminated, at most size - 1 bytes.
    // Returns its length. An empty title when it cannot be read.
    virtual size_t ForegroundWindowTitle(char* buffer, size_t size) = 0;
    // Whether the window in front drops this program's key events unread
    // (Windows: its program runs as administrator and this one does not).
    virtual bool ForegroundRefusesKeys() { return false; }

    // --- Files, in the current directory, names in CP932 ---
    // Names of the files whose names end in `extension` (e.g. ".txt"), sorted
    // by name bytes.
    virtual std::vector<std::string> ListFiles(std::string_view extension) = 0;
    // Reads at most maxBytes of the file; false when it cannot be opened.
    virtual bool ReadFile(const std::string& name, size_t maxBytes, std::string& contents) = 0;
    // Replaces the file atomically: either the new contents are there in full,
    // or the old file is untouched. False when it could not be written.
    virtual bool WriteFile(const std::string& name, const std::string& contents) = 0;
    // Copies, overwriting an existing target. True when copied.
    virtual bool CopyFile(const std::string& from, const std::string& to) = 0;
    virtual bool DeleteFile(const std::string& name) = 0;
    virtual bool FileExists(const std::string& name) = 0;
    // Why the last ReadFile, WriteFile, CopyFile or DeleteFile that failed
    // failed, in the system's own words ("Permission denied"); empty when the
    // system gave no reason (a name no file can have, say).
    virtual std::string FileFailureReason() = 0;
};

}  // namespace kelvaro
