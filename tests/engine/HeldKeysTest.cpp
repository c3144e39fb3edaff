// Every key-down sent to the game gets exactly one key-up for the same key,
// however the pad, the mapping or the program changes while it is held.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/PadEngineFixture.h"

namespace kelvaro::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr uint16_t kZ = 0x5A;
constexpr uint16_t kX = 0x58;

class HeldKeysTest : public PadEngineTest {
protected:
    // Pad 0's button 2 (input 6) mapped to Z, pressed and sent.
    void HoldZ(uint8_t extended = 0) {
        Rebuild({{0, 6, kZ, extended}});
        Set(0, 6, true);
        ASSERT_THAT(OutputTurn(), ElementsAre(KeyDown(kZ, extended)));
    }
};

TEST_F(HeldKeysTest, PadThatStopsAnsweringReleasesItsKeyOnce) {
    HoldZ(1);
    fake.padConnected[0] = false;
    EXPECT_THAT(OutputTurn(), ElementsAre(KeyUp(kZ, 1)));
    EXPECT_THAT(OutputTurn(), IsEmpty());
    // Back and still held: nothing is pressed again on the game's behalf.
    fake.padConnected[0] = true;
    Rebuild({{0, 6, kZ, 1}});
    EXPECT_THAT(OutputTurn(), IsEmpty());
}

TEST_F(HeldKeysTest, RebuildThatMovesTheKeyReleasesTheOldKeyOnly) {
    HoldZ();
    Rebuild({{0, 6, kX}});
    EXPECT_THAT(OutputTurn(), ElementsAre(KeyUp(kZ)));
    EXPECT_THAT(OutputTurn(), IsEmpty());
}

TEST_F(HeldKeysTest, RebuildThatUnmapsThePadReleasesTheKey) {
    HoldZ();
    Rebuild({});
    EXPECT_THAT(OutputTurn(), ElementsAre(KeyUp(kZ)));
    EXPECT_THAT(OutputTurn(), IsEmpty());
    EXPECT_EQ(fake.padReads, 1);  // released without reading the disabled pad again
}

TEST_F(HeldKeysTest, RebuildThatChangesOnlyTheExtendedFlagReleasesAsSent) {
    HoldZ(0);
    Rebuild({{0, 6, kZ, 1}});
    EXPECT_THAT(OutputTurn(), ElementsAre(KeyUp(kZ, 0)));
}

TEST_F(HeldKeysTest, RebuildToTheSameKeySendsNothingUntilTheRelease) {
    HoldZ();
    Rebuild({{0, 6, kZ}});
    EXPECT_THAT(OutputTurn(), IsEmpty());
    Set(0, 6, false);
    EXPECT_THAT(OutputTurn(), ElementsAre(KeyUp(kZ)));
    engine.ReleaseAllKeys();
    EXPECT_EQ(fake.batches.size(), 3u);  // nothing left to release
}

TEST_F(HeldKeysTest, ReleaseReadByACaptureReadIsSentOnTheNextOutputTurn) {
    HoldZ();
    Set(0, 6, false);
    engine.PollPads(false);
    EXPECT_THAT(OutputTurn(), ElementsAre(KeyUp(kZ)));
    EXPECT_THAT(OutputTurn(), IsEmpty());
}

TEST_F(HeldKeysTest, PressAfterAMissedReleaseReleasesFirst) {
    HoldZ();
    Set(0, 6, false);
    engine.PollPads(false);
    Set(0, 6, true);
    EXPECT_THAT(OutputTurn(), ElementsAre(KeyUp(kZ), KeyDown(kZ)));
    Set(0, 6, false);
    EXPECT_THAT(OutputTurn(), ElementsAre(KeyUp(kZ)));
}

TEST_F(HeldKeysTest, ClosingReleasesEveryHeldKeyOnce) {
    HoldZ();
    Rebuild({{0, 6, kZ}, {5, kInputLeft, kX, 1}});
    Set(5, kInputLeft, true);
    ASSERT_THAT(OutputTurn(), ElementsAre(KeyDown(kX, 1)));
    const size_t calls = fake.batches.size();
    engine.ReleaseAllKeys();
    ASSERT_EQ(fake.batches.size(), calls + 1);
    EXPECT_THAT(fake.batches.back(), ElementsAre(KeyUp(kZ), KeyUp(kX, 1)));
    engine.ReleaseAllKeys();
    EXPECT_EQ(fake.batches.size(), calls + 1);
}

TEST_F(HeldKeysTest, ClosingWithMoreHeldKeysThanOneCallTakesSplitsThem) {
    // 16 pads x 28 inputs, held in two turns so each turn's batch fits.
    engine.InitPads();
    std::vector<KeyEvent> releases;
    for (int pad = 0; pad < kPadCount; ++pad) {
        for (int input = 0; input < kInputCount; ++input) {
            if (input == kInputRight || input == kInputDown) continue;
            const uint16_t key = 0x100 + pad * kInputCount + input;
            engine.SetPadKey(pad, input, key, 0);
            releases.push_back(KeyUp(key));
        }
    }
    for (int half = 0; half < 2; ++half) {
        for (int pad = half * kPadCount / 2; pad < (half + 1) * kPadCount / 2; ++pad)
            for (int input = 0; input < kInputCount; ++input)
                if (input != kInputRight && input != kInputDown) Set(pad, input, true);
        OutputTurn();
    }
    fake.batches.clear();

    engine.ReleaseAllKeys();
    ASSERT_EQ(fake.batches.size(), 2u);
    EXPECT_EQ(fake.batches[0].size(), 253u);
    EXPECT_EQ(fake.AllEvents(), releases);
}

// Pad 0's left held as Z, then remapped to X; pads 1..15 map their buttons.
class HeldKeyWrapTest : public HeldKeysTest {
protected:
    void MapEverything() {
        engine.InitPads();
        engine.SetPadKey(0, kInputLeft, kX, 0);
        for (int pad = 1; pad < kPadCount; ++pad)
            for (int input = kInputFirstButton; input < kInputCount; ++input)
                engine.SetPadKey(pad, input, 0x100 + pad * kInputCount + input, 0);
    }
    void PressButtons(int count) {
        for (int pad = 1; pad < kPadCount && count > 0; ++pad)
            for (int input = kInputFirstButton; input < kInputCount && count > 0; ++input, --count)
                Set(pad, input, true);
    }
};

TEST_F(HeldKeyWrapTest, KeyUpLostToTheWrapIsSentNextTurn) {
    Rebuild({{0, kInputLeft, kZ}});
    Set(0, kInputLeft, true);
    ASSERT_THAT(OutputTurn(), ElementsAre(KeyDown(kZ)));
    MapEverything();
    PressButtons(254);  // Z's key-up, 253 presses, the wrap, one press
    const std::vector<KeyEvent> sent = OutputTurn();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0], KeyUp(kZ));
    EXPECT_THAT(OutputTurn(), ElementsAre(KeyUp(kZ)));
    EXPECT_THAT(OutputTurn(), IsEmpty());
}

TEST_F(HeldKeyWrapTest, KeyUpOwedJustBeforeTheWrapIsNotSplitFromTheNextKeyDown) {
    // Z held on pad 15's last button; its release is read by a capture read,
    // the rebuild maps X there, and X is pressed behind 253 other presses.
    const int pad = 15, input = kInputCount - 1;
    Rebuild({{pad, input, kZ}});
    Set(pad, input, true);
    ASSERT_THAT(OutputTurn(), ElementsAre(KeyDown(kZ)));
    Set(pad, input, false);
    engine.PollPads(false);

    MapEverything();
    engine.SetPadKey(pad, input, kX, 0);
    PressButtons(253);
    Set(pad, input, true);
    EXPECT_THAT(OutputTurn(), ElementsAre(KeyUp(kZ), KeyDown(kX)));
    fake.batches.clear();
    engine.ReleaseAllKeys();
    EXPECT_EQ(fake.AllEvents().size(), 1u);
    EXPECT_EQ(fake.AllEvents()[0], KeyUp(kX));
}

}  // namespace
}  // namespace kelvaro::testing
