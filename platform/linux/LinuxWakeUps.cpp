#include "platform/linux/LinuxWakeUps.h"

#include "platform/linux/EvdevPads.h"
#include "platform/linux/X11Display.h"
#include "platform/linux/X11Keys.h"
#include "platform/linux/X11Windows.h"

// After the backend's headers, whose names Xlib's macros would clash with.
#include <X11/Xlib.h>

namespace kelvaro::linux_backend {

LinuxWakeUps::LinuxWakeUps(EvdevPads& pads, X11Display& display, X11Keys& keys, X11Windows& windows)
    : pads_(pads), display_(display), keys_(keys), windows_(windows) {
    Collect();
    AfterTurn();
}

bool LinuxWakeUps::Drain(int fd) {
    bool changes;
    if (display_.Get() != nullptr && fd == ConnectionNumber(display_.Get())) {
        changes = display_.DropPendingEvents();
    } else if (fd == mutedFd_) {
        changes = keys_.TakeRawKeys();
        // The server went away: without its key events, the keys are polled.
        if (!keys_.ReportsKeyChanges()) changes = true;
    } else {
        changes = pads_.Drain(fd);
    }
    if (pads_.Version() != padsVersion_ || keys_.RawKeysDescriptor() != mutedFd_) Collect();
    return changes;
}

bool LinuxWakeUps::Seldom(int fd) const {
    if (fd < 0) return false;
    return fd == pads_.MonitorDescriptor() ||
           (display_.Get() != nullptr && fd == ConnectionNumber(display_.Get()));
}

std::chrono::milliseconds LinuxWakeUps::MutedWait() const { return X11Keys::kCatchUpEvery; }

bool LinuxWakeUps::AfterTurn() {
    const bool keysPolled = display_.Get() != nullptr && !keys_.ReportsKeyChanges();
    if (keys_.RawKeysDescriptor() != mutedFd_) Collect();
    needsPolling_ = keysPolled || windows_.TakeUnwatchedRead();
    // Events that the turn's own requests took off the connection show on no
    // descriptor: taken in here.
    bool queuedChanges = display_.DropQueuedEvents();
    // The keymap asked for after keys went out, which the muted descriptor
    // would not wake the loop for: one read per turn until it came.
    queuedChanges = keys_.TakeKeymapAnswer() || queuedChanges;
    // Key events sent turn raw key events off until the next drain; without
    // raw key events there is nothing to turn off.
    muted_ = keys_.SentCount() != keysSent_ && keys_.ReportsKeyChanges();
    keysSent_ = keys_.SentCount();
    return queuedChanges;
}

void LinuxWakeUps::Collect() {
    fdCount_ = 0;
    if (display_.Get() != nullptr) fds_[fdCount_++] = ConnectionNumber(display_.Get());
    mutedFd_ = keys_.RawKeysDescriptor();
    if (mutedFd_ >= 0) fds_[fdCount_++] = mutedFd_;
    for (int fd : pads_.Descriptors()) fds_[fdCount_++] = fd;
    padsVersion_ = pads_.Version();
    ++version_;
}

}  // namespace kelvaro::linux_backend
