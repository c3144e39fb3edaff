#pragma once

// The Windows backend's wake-ups: none to watch. WinMM tells nothing when a
// pad moves, so while pads are being read the loop polls; otherwise the next
// message wakes it (the program's own windows, and a slower beat for the key
// state and the window in front), and an idle program costs next to nothing.

#include "platform/WakeUps.h"

namespace kelvaro::win32_backend {

class Win32WakeUps final : public WakeUps {
public:
    // Told by the backend on each pad read of the turn that runs.
    void PadRead() { padRead_ = true; }

    std::span<const int> Descriptors() const override { return {}; }
    uint32_t Version() const override { return 0; }
    bool Seldom(int) const override { return false; }
    bool Drain(int) override { return false; }
    bool AfterTurn() override {
        polling_ = padRead_;
        padRead_ = false;
        return false;
    }
    // True while the last turn read a pad.
    bool NeedsPolling() const override { return polling_; }
    int MutedDescriptor() const override { return -1; }
    bool Muted() const override { return false; }
    std::chrono::milliseconds MutedWait() const override { return std::chrono::milliseconds(0); }

private:
    bool padRead_ = false;
    bool polling_ = false;
};

}  // namespace kelvaro::win32_backend
