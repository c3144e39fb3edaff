#include "platform/linux/LinuxWakeUps.h"

#include "platform/linux/SdlPads.h"
#include "platform/linux/X11Display.h"
#include "platform/linux/X11Keys.h"
#include "platform/linux/X11Windows.h"

// After the backend's headers, whose names Xlib's macros would clash with.
#include <X11/Xlib.h>

namespace kelvaro::linux_backend {

LinuxWakeUps::LinuxWakeUps(const SdlPads& pads, X11Display& display, const X11Keys& keys,
                           X11Windows& windows)
    : pads_(pads), display_(display), keys_(keys), windows_(windows) {
    padFiles_.Follow(pads_);
    Collect();
    AfterTurn();
}

bool LinuxWakeUps::Drain(int fd) {
    bool changes;
    if (display_.Get() != nullptr && fd == ConnectionNumber(display_.Get())) {
        changes = display_.DropPendingEvents();
    } else if (fd == folder_.Descriptor()) {
        changes = folder_.Drain();
    } else {
        changes = padFiles_.Drain(fd);
    }
    if (padFiles_.Version() != padFilesVersion_) Collect();
    return changes;
}

bool LinuxWakeUps::AfterTurn() {
    const bool opened = padFiles_.Follow(pads_);
    if (padFiles_.Version() != padFilesVersion_) Collect();
    const bool keysPolled = display_.Get() != nullptr && !keys_.ReportsKeyChanges();
    needsPolling_ = !padFiles_.AllWatched() || !folder_.Watching() || keysPolled ||
                    windows_.TakeUnwatchedRead();
    // Events that the turn's own requests took off the connection show on no
    // descriptor: taken in here.
    const bool queuedChanges = display_.DropQueuedEvents();
    // Key events sent come back as raw key events; without those, nothing
    // comes back.
    echoAwaited_ = keys_.SentCount() != keysSent_ && keys_.ReportsKeyChanges();
    keysSent_ = keys_.SentCount();
    return opened || queuedChanges;
}

void LinuxWakeUps::Collect() {
    fdCount_ = 0;
    echoFd_ = display_.Get() ? ConnectionNumber(display_.Get()) : -1;
    if (echoFd_ >= 0) fds_[fdCount_++] = echoFd_;
    if (folder_.Descriptor() >= 0) fds_[fdCount_++] = folder_.Descriptor();
    for (int fd : padFiles_.Descriptors()) fds_[fdCount_++] = fd;
    padFilesVersion_ = padFiles_.Version();
    ++version_;
}

}  // namespace kelvaro::linux_backend
