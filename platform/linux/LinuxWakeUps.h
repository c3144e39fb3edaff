#pragma once

// The Linux backend's wake-ups: the pads' device files, the device folder for
// pads plugged in or out, and the X connection, which brings raw key events
// and the changes of the window in front. Polling is needed while a pad has
// no device file to watch, while plugging cannot be watched, while the X
// server reports no key changes, and while the window in front has no notice
// of change (no window manager).

#include <array>

#include "platform/WakeUps.h"
#include "platform/linux/DeviceFolderWatch.h"
#include "platform/linux/PadDeviceFiles.h"

namespace kelvaro::linux_backend {

class SdlPads;
class X11Display;
class X11Keys;
class X11Windows;

class LinuxWakeUps final : public WakeUps {
public:
    LinuxWakeUps(const SdlPads& pads, X11Display& display, const X11Keys& keys,
                 X11Windows& windows);

    std::span<const int> Descriptors() const override { return {fds_.data(), fdCount_}; }
    uint32_t Version() const override { return version_; }
    bool Drain(int fd) override;
    bool AfterTurn() override;
    bool NeedsPolling() const override { return needsPolling_; }
    int EchoDescriptor() const override { return echoFd_; }
    bool EchoAwaited() const override { return echoAwaited_; }
    // Long enough to span the gaps between a player's presses, short enough
    // that a switch key typed meanwhile still seems to act at once.
    std::chrono::milliseconds EchoWait() const override { return std::chrono::milliseconds(5); }

private:
    void Collect();

    const SdlPads& pads_;
    X11Display& display_;
    const X11Keys& keys_;
    X11Windows& windows_;
    PadDeviceFiles padFiles_;
    DeviceFolderWatch folder_;
    // The X connection, the device folder and one per pad.
    std::array<int, 2 + kPadCount> fds_{};
    size_t fdCount_ = 0;
    uint32_t version_ = 0;
    uint32_t padFilesVersion_ = 0;
    bool needsPolling_ = false;
    uint64_t keysSent_ = 0;
    int echoFd_ = -1;
    bool echoAwaited_ = false;
};

}  // namespace kelvaro::linux_backend
