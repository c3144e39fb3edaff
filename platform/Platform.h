#pragma once

// What an operating system backend gives Kelvaro's logic: pads, key events,
// key state, the foreground window's title and files in the current folder.
// engine/ and game/ reach the system only through this interface; each backend
// lives in its own folder. The program's own windows are another seam
// (game/ProgramWindows.h). Every text crossing it is CP932 bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

// What a pad reports in one read: X and Y on 0..0xFFFF with the centre between
// 0x7000 and 0x9000, and one bit per button (bit 0 = first button).
struct PadReading {
    uint32_t x = 0x8000;
    uint32_t y = 0x8000;
    uint32_t buttons = 0;
};

// What is known of a pad before reading it; nothing in the logic relies on it.
struct PadCapabilities {
    char name[64] = {};
    int buttonCount = 0;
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

// Virtual-key codes the logic names directly.
namespace vk {
constexpr int kShift = 0x10;
constexpr int kControl = 0x11;
constexpr int kMenu = 0x12;  // Alt
constexpr int kNumpad0 = 0x60;
constexpr int kF1 = 0x70;
constexpr int kF10 = 0x79;
constexpr int kLeftShift = 0xA0;
constexpr int kRightShift = 0xA1;
constexpr int kLeftControl = 0xA2;
constexpr int kRightControl = 0xA3;
constexpr int kLeftMenu = 0xA4;
constexpr int kRightMenu = 0xA5;
}  // namespace vk

constexpr uint8_t kKeyDownBit = 0x80;

class Platform {
public:
    virtual ~Platform() = default;

    // --- Pads (joystick ids 0..15) ---
    // Result ignored by the logic; fills what is known of the pad.
    virtual void QueryPadCapabilities(int joyId, PadCapabilities& out) = 0;
    // 0 = the pad was read and `out` filled; anything else = no pad there.
    virtual int ReadPad(int joyId, PadReading& out) = 0;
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
    // Bit 0x80 set = the key is down now.
    virtual uint8_t KeyState(int virtualKey) = 0;
    // Non-zero = the left modifier (kLeftShift, kLeftControl or kLeftMenu) is
    // down now or was pressed since the previous query.
    virtual int AsyncLeftModifierState(int virtualKey) = 0;

    // --- Foreground window ---
    // Title of the foreground window, zero-terminated, at most size - 1 bytes.
    // Returns its length. An empty title when it cannot be read.
    virtual size_t ForegroundWindowTitle(char* buffer, size_t size) = 0;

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
};

}  // namespace kelvaro
