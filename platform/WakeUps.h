#pragma once

// What wakes the idle loop: descriptors that become readable when something a
// turn reads may have changed (a pad, the key state, the window in front),
// and whether some source has no such wake-up and must be polled instead. The
// loop drains the descriptors before it runs a turn, so each report wakes it
// once.

#include <cstdint>
#include <span>

namespace kelvaro {

class WakeUps {
public:
    virtual ~WakeUps() = default;

    // The descriptors to watch for reading, valid until Version() changes.
    virtual std::span<const int> Descriptors() const = 0;
    virtual uint32_t Version() const = 0;
    // Takes in everything waiting on the descriptors.
    virtual void Drain() = 0;
    // Follows what a turn changed (pads found or lost, a title read that no
    // notice will update). True when something may have changed during the
    // turn that no descriptor will report, so another turn must run.
    virtual bool AfterTurn() = 0;
    // Whether a source without a wake-up exists now; the loop then polls it.
    virtual bool NeedsPolling() const = 0;
};

}  // namespace kelvaro
