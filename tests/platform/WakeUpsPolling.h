#pragma once

// The idle loop's side of the wake-ups, for tests that drive a backend
// without the loop: wait until a descriptor reports, drain what reported.

#include <poll.h>

#include <span>
#include <vector>

#include "platform/WakeUps.h"

namespace kelvaro::testing {

// Whether one of the descriptors becomes readable within timeoutMs.
inline bool Readable(std::span<const int> fds, int timeoutMs) {
    std::vector<pollfd> polled;
    for (int fd : fds) polled.push_back({fd, POLLIN, 0});
    return poll(polled.data(), polled.size(), timeoutMs) > 0;
}

// Drains each descriptor that is readable now, as the loop does when woken;
// true when something a turn reads may have changed.
inline bool DrainReadable(WakeUps& wakeUps) {
    std::vector<pollfd> polled;
    for (int fd : wakeUps.Descriptors()) polled.push_back({fd, POLLIN, 0});
    if (poll(polled.data(), polled.size(), 0) <= 0) return false;
    bool changes = false;
    for (const pollfd& fd : polled)
        if (fd.revents != 0) changes = wakeUps.Drain(fd.fd) || changes;
    return changes;
}

// What the loop does after a turn: follows what it changed, and once keys
// went out, drains the muted descriptor (the loop waits for the keys to stop).
inline bool AfterTurnAsTheLoop(WakeUps& wakeUps) {
    bool changes = wakeUps.AfterTurn();
    if (wakeUps.Muted()) changes = wakeUps.Drain(wakeUps.MutedDescriptor()) || changes;
    return changes;
}

}  // namespace kelvaro::testing
