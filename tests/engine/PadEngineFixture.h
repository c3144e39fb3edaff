#pragma once

// A pad engine on the fake backend with all sixteen pads plugged in and
// centred, and helpers to move inputs and run turns as the program does.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/KeyNames.h"
#include "engine/PadEngine.h"
#include "fakes/FakePlatform.h"

namespace kelvaro::testing {

inline KeyEvent KeyDown(uint16_t key, uint8_t extended = 0) {
    return {key, FakePlatform::FakeScanCode(key), extended};
}

inline KeyEvent KeyUp(uint16_t key, uint8_t extended = 0) {
    return {key, FakePlatform::FakeScanCode(key), kKeyEventKeyUp | uint32_t{extended}};
}

// Moves one input of a fake pad; an axis input moves its whole axis.
inline void SetInput(FakePlatform& fake, int pad, int input, bool on) {
    PadReading& reading = fake.pads[pad];
    const uint32_t centre = 0x8000;
    switch (input) {
        case kInputLeft:
            reading.x = on ? 0 : centre;
            break;
        case kInputUp:
            reading.y = on ? 0 : centre;
            break;
        case kInputRight:
            reading.x = on ? 0xFFFF : centre;
            break;
        case kInputDown:
            reading.y = on ? 0xFFFF : centre;
            break;
        default:
            fake.SetButton(pad, input - kInputFirstButton, on);
    }
}

class PadEngineTest : public ::testing::Test {
protected:
    PadEngineTest() {
        for (int pad = 0; pad < kPadCount; ++pad) fake.ConnectPad(pad);
    }

    void Set(int pad, int input, bool on) { SetInput(fake, pad, input, on); }

    // One output turn of the idle loop; the batch it handed to the platform.
    std::vector<KeyEvent> OutputTurn() {
        engine.PollPads(true);
        engine.SendPadKeys();
        return fake.batches.back();
    }

    // A rebuild: every pad re-initialised, then these inputs mapped.
    struct Mapping {
        int pad;
        int input;
        uint16_t key;
        uint8_t extended = 0;
    };
    void Rebuild(std::initializer_list<Mapping> mappings) {
        engine.InitPads();
        for (const Mapping& m : mappings) engine.SetPadKey(m.pad, m.input, m.key, m.extended);
    }

    FakePlatform fake;
    KeyNames names{fake};
    PadEngine engine{fake, names};
};

}  // namespace kelvaro::testing
