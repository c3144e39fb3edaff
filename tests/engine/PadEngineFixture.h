#pragma once

// A pad engine on the fake backend with all sixteen pads plugged in and
// centred, and helpers to move inputs and run turns as the program does.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/PadEngine.h"
#include "fakes/FakePlatform.h"

namespace kelvaro::testing {

inline KeyEvent KeyDown(uint16_t key, uint8_t extended = 0) {
    return {key, FakePlatform::FakeScanCode(key), extended};
}

inline KeyEvent KeyUp(uint16_t key, uint8_t extended = 0) {
    return {key, FakePlatform::FakeScanCode(key), kKeyEventKeyUp | uint32_t{extended}};
}

class PadEngineTest : public ::testing::Test {
protected:
    PadEngineTest() {
        for (int pad = 0; pad < kPadCount; ++pad) fake.ConnectPad(pad);
    }

    void Set(int pad, int input, bool on) { fake.SetInput(pad, input, on); }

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
    PadEngine engine{fake};
};

}  // namespace kelvaro::testing
