#pragma once

// The backend as the logic reaches it through the Win32 shell: every call
// goes on unchanged, and the shell learns whether a turn read any pad. Pads
// have no wake-up of their own, so turns come every millisecond only while
// they are being read; otherwise the next message or a slower beat wakes the
// loop, and an idle program costs next to nothing.

#include "platform/Platform.h"

namespace kelvaro::ui::win32 {

class PadReadWatch : public Platform {
public:
    explicit PadReadWatch(Platform& backend) : backend_(backend) {}

    // True when a pad was read since the last call.
    bool TakePadsRead() {
        const bool read = padsRead_;
        padsRead_ = false;
        return read;
    }

    std::optional<PadReading> ReadPad(int pad) override {
        padsRead_ = true;
        return backend_.ReadPad(pad);
    }
    void BeginPadPoll() override { backend_.BeginPadPoll(); }
    uint32_t PadConnectionCount() const override { return backend_.PadConnectionCount(); }
    uint16_t ScanCodeOf(uint16_t virtualKey) override { return backend_.ScanCodeOf(virtualKey); }
    void SendKeyEvents(const KeyEvent* events, int count) override {
        backend_.SendKeyEvents(events, count);
    }
    bool KeyDown(int virtualKey) override { return backend_.KeyDown(virtualKey); }
    bool LeftModifierDownOrPressed(int virtualKey) override {
        return backend_.LeftModifierDownOrPressed(virtualKey);
    }
    size_t ForegroundWindowTitle(char* buffer, size_t size) override {
        return backend_.ForegroundWindowTitle(buffer, size);
    }
    std::vector<std::string> ListFiles(std::string_view extension) override {
        return backend_.ListFiles(extension);
    }
    bool ReadFile(const std::string& name, size_t maxBytes, std::string& contents) override {
        return backend_.ReadFile(name, maxBytes, contents);
    }
    bool WriteFile(const std::string& name, const std::string& contents) override {
        return backend_.WriteFile(name, contents);
    }
    bool CopyFile(const std::string& from, const std::string& to) override {
        return backend_.CopyFile(from, to);
    }
    bool DeleteFile(const std::string& name) override { return backend_.DeleteFile(name); }
    bool FileExists(const std::string& name) override { return backend_.FileExists(name); }

private:
    Platform& backend_;
    bool padsRead_ = false;
};

}  // namespace kelvaro::ui::win32
