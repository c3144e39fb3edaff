#pragma once

// Game pads through WinMM's joystick calls, ids 0..15, as Windows numbers
// them. WinMM tells nothing when a pad arrives, so ids without a pad are asked
// again at most once a second: under Wine a failing read costs ~0.14 ms, and
// sixteen of them each idle turn would cost more than the whole turn.

#include <array>
#include <cstdint>

#include "platform/Platform.h"

namespace kelvaro::win32_backend {

class WinMmPads {
public:
    static constexpr int kPadCount = 16;
    static constexpr uint64_t kProbeIntervalMs = 1000;

    // Asks the ids without a pad again when the probe interval has passed.
    void Update();
    // 0 and `out` filled with X and Y (0..0xFFFF) and the 32-bit button mask,
    // or WinMM's error code (165, 167, ...) when there is no pad there.
    int Read(int id, PadReading& out);
    void Capabilities(int id, PadCapabilities& out) const;
    // Grows by one each time an id starts reading after failing.
    uint32_t ConnectionCount() const { return connections_; }

private:
    int ReadNow(int id, PadReading& out);

    std::array<bool, kPadCount> present_{};
    uint32_t connections_ = 0;
    uint64_t lastProbe_ = 0;
    bool probed_ = false;
};

}  // namespace kelvaro::win32_backend
