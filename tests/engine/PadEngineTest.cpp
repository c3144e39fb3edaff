#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/PadEngineFixture.h"

namespace kelvaro::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct AxisCase {
    uint32_t x;
    uint32_t y;
    uint8_t left, up, right, down;
};

TEST_F(PadEngineTest, AxisThresholdsAreStrictAndUnsigned) {
    const AxisCase cases[] = {
        {0x8000, 0x8000, 0, 0, 0, 0},         {0x7000, 0x9000, 0, 0, 0, 0},
        {0x9000, 0x7000, 0, 0, 0, 0},         {0x6FFF, 0x8000, 1, 0, 0, 0},
        {0x9001, 0x8000, 0, 0, 1, 0},         {0x8000, 0x6FFF, 0, 1, 0, 0},
        {0x8000, 0x9001, 0, 0, 0, 1},         {0, 0xFFFF, 1, 0, 0, 1},
        {0xFFFFFFFF, 0x80000000, 0, 0, 1, 1},  // never read as negative
    };
    for (const AxisCase& c : cases) {
        fake.pads[0] = {c.x, c.y, 0};
        engine.PollPads(false);
        const PadState& pad = engine.Pad(0);
        EXPECT_EQ(pad.Pressed(kInputLeft), c.left != 0) << std::hex << c.x;
        EXPECT_EQ(pad.Pressed(kInputUp), c.up != 0) << std::hex << c.y;
        EXPECT_EQ(pad.Pressed(kInputRight), c.right != 0) << std::hex << c.x;
        EXPECT_EQ(pad.Pressed(kInputDown), c.down != 0) << std::hex << c.y;
    }
}

TEST_F(PadEngineTest, ButtonBitsMapToInputsFourOnAndHighBitsAreIgnored) {
    fake.pads[0].buttons = 0xFC000000u;
    engine.PollPads(false);
    for (int input = kInputFirstButton; input < kInputCount; ++input)
        EXPECT_FALSE(engine.Pad(0).Pressed(input)) << input;

    fake.pads[0].buttons = (1u << 0) | (1u << 25);
    engine.PollPads(false);
    for (int input = kInputFirstButton; input < kInputCount; ++input)
        EXPECT_EQ(engine.Pad(0).Pressed(input), input == 4 || input == 29) << input;
}

TEST_F(PadEngineTest, HeldInputSendsOneKeyDownAndOneKeyUp) {
    Rebuild({{0, 5, 0x41}});
    Set(0, 5, true);
    EXPECT_THAT(OutputTurn(), ElementsAre(KeyDown(0x41)));
    for (int turn = 0; turn < 3; ++turn) EXPECT_THAT(OutputTurn(), IsEmpty());
    Set(0, 5, false);
    EXPECT_THAT(OutputTurn(), ElementsAre(KeyUp(0x41)));
    EXPECT_THAT(OutputTurn(), IsEmpty());
}

TEST_F(PadEngineTest, ExtendedFlagIsOredIntoBothEvents) {
    Rebuild({{0, 5, 0x41, 7}});  // any non-zero flag counts as 1
    EXPECT_EQ(engine.Pad(0).Extended[5], 1);
    Set(0, 5, true);
    EXPECT_THAT(OutputTurn(), ElementsAre(KeyEvent{0x41, FakePlatform::FakeScanCode(0x41), 1}));
    Set(0, 5, false);
    EXPECT_THAT(OutputTurn(), ElementsAre(KeyEvent{0x41, FakePlatform::FakeScanCode(0x41), 3}));
}

TEST_F(PadEngineTest, EveryOutputTurnMakesExactlyOneCallEvenWithNothingToSend) {
    Rebuild({{0, 5, 0x41}});
    engine.PollPads(true);
    EXPECT_EQ(engine.SendPadKeys(), 0);
    engine.PollPads(true);
    EXPECT_EQ(engine.SendPadKeys(), 0);
    ASSERT_EQ(fake.batches.size(), 2u);
    EXPECT_THAT(fake.batches[0], IsEmpty());
    EXPECT_EQ(fake.pollsBegun, 2);
}

TEST_F(PadEngineTest, InitPadUnmapsEveryInputWithTheScanCodeOfKeyZero) {
    Rebuild({{3, 7, 0x41}});
    engine.InitPads();
    const PadState& pad = engine.Pad(3);
    EXPECT_EQ(pad.Enabled, 0);
    for (int input = 0; input < kInputCount; ++input) {
        EXPECT_EQ(pad.KeyCode[input], 0);
        EXPECT_EQ(pad.ScanCode[input], FakePlatform::FakeScanCode(0));
    }
}

TEST_F(PadEngineTest, OnlyPadsWithAMappedKeyAreReadForOutput) {
    Rebuild({{1, 4, 0x41}});
    EXPECT_EQ(engine.PollPads(true), 1);
    EXPECT_EQ(fake.padReads, 1);
    EXPECT_EQ(engine.PollPads(false), 16);

    // Unmapping again leaves the pad enabled; only a rebuild or a failed read clears it.
    engine.SetPadKey(1, 4, 0, 0);
    EXPECT_EQ(engine.Pad(1).Enabled, 1);
    Rebuild({});
    EXPECT_EQ(engine.Pad(1).Enabled, 0);
    EXPECT_EQ(engine.PollPads(true), 0);
}

TEST_F(PadEngineTest, FailedReadDisablesOnlyThatPadUntilTheNextRebuildMapsIt) {
    Rebuild({});
    for (int pad = 0; pad < kPadCount; ++pad) engine.SetPadKey(pad, 4, 0x100 + pad, 0);
    fake.padConnected[2] = false;
    for (int pad = 0; pad < kPadCount; ++pad) Set(pad, 4, true);
    engine.PollPads(true);
    EXPECT_EQ(engine.Pad(2).Enabled, 0);
    EXPECT_EQ(engine.SendPadKeys(), 15);
    EXPECT_EQ(fake.batches.back()[2], KeyDown(0x103));
    EXPECT_EQ(fake.batches.back()[14], KeyDown(0x10F));

    // Plugged in again, it stays silent and unread until a rebuild maps a key on it.
    fake.padConnected[2] = true;
    const int readsBefore = fake.padReads;
    EXPECT_THAT(OutputTurn(), IsEmpty());
    EXPECT_EQ(fake.padReads - readsBefore, 15);
    engine.InitPads();
    for (int pad = 0; pad < kPadCount; ++pad) engine.SetPadKey(pad, 4, 0x100 + pad, 0);
    EXPECT_THAT(OutputTurn(), ElementsAre(KeyDown(0x102)));
}

TEST_F(PadEngineTest, FailedReadKeepsTheLastStatesAndRebuildKeepsThemToo) {
    Rebuild({{0, 4, 0x41}});
    Set(0, 4, true);
    engine.PollPads(false);  // the press is read and consumed by a capture read
    fake.padConnected[0] = false;
    EXPECT_EQ(engine.PollPads(false), 15);
    EXPECT_TRUE(engine.Pad(0).Pressed(4));
    EXPECT_FALSE(engine.Pad(0).WasPressed(4));

    // After the rebuild the first read compares with that old read.
    fake.padConnected[0] = true;
    Set(0, 4, false);
    Rebuild({{0, 4, 0x41}});
    EXPECT_THAT(OutputTurn(), ElementsAre(KeyUp(0x41)));
}

TEST_F(PadEngineTest, ChangesReadByACaptureReadAreNeverSent) {
    Rebuild({{0, 4, 0x41}});
    Set(0, 4, true);
    engine.PollPads(false);
    EXPECT_EQ(engine.FirstNewPress(0), 4);
    EXPECT_THAT(OutputTurn(), IsEmpty());
}

TEST_F(PadEngineTest, BatchIsOrderedByPadThenInput) {
    Rebuild({{1, 0, 0x25}, {1, 5, 0x42}, {0, 29, 0x43}, {0, 1, 0x26}});
    Set(1, 5, true);
    Set(1, 0, true);
    Set(0, 29, true);
    Set(0, 1, true);
    EXPECT_THAT(OutputTurn(),
                ElementsAre(KeyDown(0x26), KeyDown(0x43), KeyDown(0x25), KeyDown(0x42)));
}

// The inputs of one pad that can all be on at once: left, up and the 26 buttons.
constexpr int kSimultaneousInputs[] = {kInputLeft, kInputUp, 4,  5,  6,  7,  8,  9,  10, 11,
                                       12,         13,       14, 15, 16, 17, 18, 19, 20, 21,
                                       22,         23,       24, 25, 26, 27, 28, 29};

struct OneTurn {
    std::vector<KeyEvent> pressed;  // in the order the engine queues them
    std::vector<KeyEvent> sent;
    int count;
};

// Maps those inputs on every pad, each to its own key, turns the first
// `changes` of them on and runs one output turn on a fresh engine.
OneTurn TurnWithChanges(int changes) {
    FakePlatform fake;
    PadEngine engine(fake);
    engine.InitPads();
    OneTurn turn;
    for (int pad = 0; pad < kPadCount; ++pad) {
        fake.ConnectPad(pad);
        for (int input : kSimultaneousInputs) {
            const uint16_t key = 0x100 + pad * kInputCount + input;
            engine.SetPadKey(pad, input, key, 0);
            if (static_cast<int>(turn.pressed.size()) < changes) {
                fake.SetInput(pad, input, true);
                turn.pressed.push_back(KeyDown(key));
            }
        }
    }
    engine.PollPads(true);
    turn.count = engine.SendPadKeys();
    turn.sent = fake.batches.back();
    return turn;
}

TEST(PadEngineBatch, WrapsWhenThe254thEventIsQueued) {
    struct Case {
        int changes;
        int sentLast;  // how many of the last changes go out
    };
    const Case cases[] = {{1, 1}, {253, 253}, {254, 0}, {255, 1}, {kPadCount * 28, 448 - 254}};
    for (const Case& c : cases) {
        const OneTurn turn = TurnWithChanges(c.changes);
        ASSERT_EQ(turn.pressed.size(), static_cast<size_t>(c.changes));
        EXPECT_EQ(turn.count, c.sentLast) << c.changes;
        const std::vector<KeyEvent> expected(turn.pressed.end() - c.sentLast, turn.pressed.end());
        EXPECT_EQ(turn.sent, expected) << c.changes;
    }
}

TEST_F(PadEngineTest, FirstNewPressTakesTheLowestNewlyPressedInput) {
    struct Case {
        std::vector<int> held;     // on in both reads
        std::vector<int> pressed;  // on in the second read only
        int expected;
    };
    const Case cases[] = {
        {{}, {}, -1},
        {{}, {kInputUp, kInputLeft}, kInputLeft},
        {{}, {12, kInputDown}, kInputDown},
        {{kInputLeft}, {9}, 9},
        {{4, 5}, {}, -1},
    };
    for (const Case& c : cases) {
        fake.pads[0] = {};
        for (int input : c.held) Set(0, input, true);
        engine.PollPads(false);
        for (int input : c.pressed) Set(0, input, true);
        engine.PollPads(false);
        // Neither the mapping nor Enabled matters.
        EXPECT_EQ(engine.Pad(0).Enabled, 0);
        EXPECT_EQ(engine.FirstNewPress(0), c.expected);
    }
}

TEST_F(PadEngineTest, PadAndInputOutsideTheTablesAreIgnored) {
    Rebuild({{-1, 4, 0x41}, {kPadCount, 4, 0x41}, {0, -1, 0x41}, {0, kInputCount, 0x41}});
    for (int pad = 0; pad < kPadCount; ++pad) EXPECT_EQ(engine.Pad(pad).Enabled, 0);
    EXPECT_EQ(engine.FirstNewPress(-1), -1);
    EXPECT_EQ(engine.FirstNewPress(kPadCount), -1);
    EXPECT_EQ(engine.Pad(kPadCount).Enabled, 0);
}

}  // namespace
}  // namespace kelvaro::testing
