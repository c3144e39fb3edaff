#pragma once

// The pads' device files, opened a second time, read-only and non-blocking,
// so that a pad that reports wakes the idle loop. The kernel gives every
// reader its own copy of each event, so SDL's reading is unchanged; the copies
// read here are only drained. A pad whose file cannot be opened (SDL's
// virtual pads have none), or stops giving events, has no wake-up and must be
// polled.

#include <array>
#include <cstdint>
#include <span>

#include "platform/InputCodes.h"

namespace kelvaro::linux_backend {

class SdlPads;

class PadDeviceFiles {
public:
    PadDeviceFiles() = default;
    ~PadDeviceFiles();
    PadDeviceFiles(const PadDeviceFiles&) = delete;
    PadDeviceFiles& operator=(const PadDeviceFiles&) = delete;

    // Opens the files of pads that took a slot since the last call and closes
    // those of pads that left. True when a file was opened: what the pad sent
    // before that woke nobody.
    bool Follow(const SdlPads& pads);
    // Reads everything waiting on the file with that descriptor; true when
    // there was something. A file that ends or fails is closed, and its pad
    // polled from then on.
    bool Drain(int fd);

    // The open files' descriptors.
    std::span<const int> Descriptors() const { return {open_.data(), openCount_}; }
    // Changes whenever the descriptors do.
    uint32_t Version() const { return version_; }
    // Whether every pad in a slot has a file that wakes the loop.
    bool AllWatched() const { return unwatched_ == 0; }

private:
    struct File {
        int32_t pad = -1;
        int fd = -1;
    };

    void Close(File& file);
    void Recount();

    std::array<File, kPadCount> files_{};
    std::array<int, kPadCount> open_{};
    size_t openCount_ = 0;
    int unwatched_ = 0;
    uint32_t version_ = 0;
};

}  // namespace kelvaro::linux_backend
