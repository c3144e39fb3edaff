#pragma once

// What wakes the idle loop: descriptors that become readable when something a
// turn reads may have changed (a pad, the key state, the window in front),
// and whether some source has no such wake-up and must be polled instead. The
// loop drains a descriptor as it wakes, so each report wakes it once. A
// backend with no descriptors at all (Windows: WinMM pads tell nothing) gives
// none and says through NeedsPolling when the loop must poll.

#include <chrono>
#include <cstdint>
#include <span>

namespace kelvaro {

class WakeUps {
public:
    virtual ~WakeUps() = default;

    // The descriptors to watch for reading, valid until Version() changes.
    virtual std::span<const int> Descriptors() const = 0;
    virtual uint32_t Version() const = 0;
    // Whether one of them seldom reports (a pad plugged in, another window
    // in front): the loop may watch those together, so that each of its
    // waits costs less, while a report there costs a call more.
    virtual bool Seldom(int fd) const = 0;
    // Takes in everything waiting on one of the descriptors, the one that
    // became readable. True when something a turn reads may have changed;
    // false when all of it was, for example, the return of the program's own
    // key events.
    virtual bool Drain(int fd) = 0;
    // Follows what a turn changed (pads found or lost, a title read that no
    // notice will update) and takes in what the turn's own requests brought
    // with them. True when something may have changed during the turn that
    // no descriptor will report, so another turn must run.
    virtual bool AfterTurn() = 0;
    // Whether a source without a wake-up exists now; the loop then polls it.
    virtual bool NeedsPolling() const = 0;
    // The descriptor that the program's own output mutes, or -1: the X
    // connection of raw key events, turned off while keys go out so that the
    // server does not write each one back before the game has it. Draining
    // it turns them on again and catches up with what went unheard. The loop
    // drains it after a turn, so that what it brought is read even when
    // another descriptor woke the loop first; a change there runs a turn.
    virtual int MutedDescriptor() const = 0;
    // Whether the last turn's output muted it; it stays muted until drained.
    // The loop may then leave it unwatched while output goes on, so each key
    // sent costs no catching up: meanwhile the backend catches up once per
    // MutedWait along with its output, and AfterTurn tells what that
    // brought. The loop drains it as it watches it again: after a turn
    // without output, or that long after the last.
    virtual bool Muted() const = 0;
    virtual std::chrono::milliseconds MutedWait() const = 0;
};

}  // namespace kelvaro
