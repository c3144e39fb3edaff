#pragma once

// Game pads through WinMM's joystick calls, ids 0..15, as Windows numbers
// them. WinMM tells nothing when a pad arrives, so ids without a pad are asked
// again at most once a second, however often they are read: under Wine a
// failing read costs ~0.14 ms, and sixteen of them each turn would cost more
// than the whole turn.

#include <array>
#include <cstdint>
#include <optional>

#include "platform/Platform.h"

namespace kelvaro::win32_backend {

class WinMmPads {
public:
    static constexpr uint64_t kProbeIntervalMs = 1000;

    // Asks the ids without a pad again when the probe interval has passed.
    void Update();
    // X and Y (0..0xFFFF), the d-pad folded in, and the button mask; none
    // when there is no pad there or the id waits for the next probe.
    std::optional<PadReading> Read(int id);
    // Grows by one each time an id starts reading after failing.
    uint32_t ConnectionCount() const { return connections_; }

private:
    std::optional<PadReading> ReadNow(int id);

    std::array<bool, kPadCount> present_{};
    uint32_t connections_ = 0;
    uint64_t lastProbe_ = 0;
    bool probed_ = false;
};

}  // namespace kelvaro::win32_backend
