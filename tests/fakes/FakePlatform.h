#pragma once

// A scripted backend for tests: pad states set by the test, pads that fail to
// read, recorded key batches, settable key states and foreground title. Files
// are real files in the current directory (names used as bytes), so tests run
// in a temporary folder (TempDir).

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace kelvaro::testing {

class FakePlatform : public Platform {
public:
    FakePlatform();

    // --- Script ---
    PadReading pads[kPadCount];
    bool padConnected[kPadCount] = {};
    void ConnectPad(int id, PadReading reading = {}) {
        padConnected[id] = true;
        pads[id] = reading;
    }
    void SetButton(int id, int button, bool down);
    // Moves one input (0 left, 1 up, 2 right, 3 down, 4.. buttons) of a pad;
    // a stick input moves its whole axis.
    void SetInput(int id, int input, bool on);

    bool keysDown[kVirtualKeyCount] = {};
    void SetKeyDown(int virtualKey, bool down) {
        keysDown[virtualKey & 0xFF] = down;
        ++keyStateVersion;
    }
    // Off: a new key state version at every call, as on Windows; on: it
    // changes only with SetKeyDown.
    bool keyStateTold = false;
    uint64_t keyStateVersion = 0;
    bool asyncLeft[kVirtualKeyCount] = {};

    uint32_t padConnections = 0;

    std::string foregroundTitle;
    bool foregroundRefusesKeys = false;

    bool failWrites = false;           // WriteFile and CopyFile fail
    bool failDeletes = false;          // DeleteFile fails
    std::set<std::string> unreadable;  // ReadFile and CopyFile fail for these names
    // What FileFailureReason says after any of the failures above.
    std::string failureReason = "Permission denied";

    // --- Record ---
    std::vector<std::vector<KeyEvent>> batches;  // one entry per SendKeyEvents call
    int padReads = 0;
    int pollsBegun = 0;
    int keyQueries = 0;  // KeyDown calls: every idle turn checks the switch keys
    std::vector<KeyEvent> AllEvents() const;

    // --- Platform ---
    std::optional<PadReading> ReadPad(int pad) override;
    void BeginPadPoll() override { ++pollsBegun; }
    uint32_t PadConnectionCount() const override { return padConnections; }
    uint16_t ScanCodeOf(uint16_t virtualKey) override;
    void SendKeyEvents(const KeyEvent* events, int count) override;
    bool KeyDown(int virtualKey) override;
    uint64_t KeyStateVersion() override {
        return keyStateTold ? keyStateVersion : ++keyStateVersion;
    }
    bool LeftModifierDownOrPressed(int virtualKey) override;
    size_t ForegroundWindowTitle(char* buffer, size_t size) override;
    bool ForegroundRefusesKeys() override { return foregroundRefusesKeys; }
    std::vector<std::string> ListFiles(std::string_view extension) override;
    bool ReadFile(const std::string& name, size_t maxBytes, std::string& contents) override;
    bool WriteFile(const std::string& name, const std::string& contents) override;
    bool CopyFile(const std::string& from, const std::string& to) override;
    bool DeleteFile(const std::string& name) override;
    std::string FileFailureReason() override { return failureReason; }
    bool FileExists(const std::string& name) override;

    // A made-up but fixed scan code, so tests can tell keys apart by it.
    static uint16_t FakeScanCode(uint16_t virtualKey) {
        return virtualKey == 0 ? 0 : virtualKey + 0x100;
    }
};

// Makes a fresh temporary folder the current directory for one test, and
// removes it afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
};

// Whole-file helpers for tests, names as bytes.
std::string ReadWholeFile(const std::string& name);
void WriteWholeFile(const std::string& name, const std::string& bytes);

}  // namespace kelvaro::testing
