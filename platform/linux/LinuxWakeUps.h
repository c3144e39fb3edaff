#pragma once

// The Linux backend's wake-ups: the pads' device files, the udev monitor for
// pads plugged in or out, the X connection that brings the changes of the
// window in front and of the keyboard layout, and the one that brings raw key
// events, which the keys sent mute until it is drained. Polling is needed while the X
// server reports no key changes, and while the window in front has no notice
// of change (no window manager). Pads need none: every pad has a file, and
// without udev's monitor (no udev daemon) polling would find no new pad
// either.

#include <array>

#include "platform/InputCodes.h"
#include "platform/WakeUps.h"

namespace kelvaro::linux_backend {

class EvdevPads;
class X11Display;
class X11Keys;
class X11Windows;

class LinuxWakeUps final : public WakeUps {
public:
    LinuxWakeUps(EvdevPads& pads, X11Display& display, X11Keys& keys, X11Windows& windows);

    std::span<const int> Descriptors() const override { return {fds_.data(), fdCount_}; }
    uint32_t Version() const override { return version_; }
    // The udev monitor and the connection of the window in front.
    bool Seldom(int fd) const override;
    bool Drain(int fd) override;
    bool AfterTurn() override;
    bool NeedsPolling() const override { return needsPolling_; }
    int MutedDescriptor() const override { return mutedFd_; }
    bool Muted() const override { return muted_; }
    // While pads are pressed the wait does not end; a switch key typed
    // meanwhile is in the keymap asked for along with the keys as often, or
    // read once no key was sent for this long: within a frame or two.
    std::chrono::milliseconds MutedWait() const override;

private:
    void Collect();

    EvdevPads& pads_;
    X11Display& display_;
    X11Keys& keys_;
    X11Windows& windows_;
    // The two X connections, the udev monitor and the pads' own.
    std::array<int, 2 + 1 + 2 * kPadCount> fds_{};
    size_t fdCount_ = 0;
    uint32_t version_ = 0;
    uint32_t padsVersion_ = 0;
    bool needsPolling_ = false;
    uint64_t keysSent_ = 0;
    int mutedFd_ = -1;
    bool muted_ = false;
};

}  // namespace kelvaro::linux_backend
