// One pad press from a game file on disk to the key events the game receives.

#include <gtest/gtest.h>

#include <vector>

#include "MainWindowModelFixture.h"

namespace kelvaro::testing {
namespace {

TEST_F(MainWindowModelTest, OnePadPressEndToEnd) {
    // Player 1 uses type 1, whose first button is pad 0's button 2; the
    // player's key for that button is Z.
    ApplyGame(1, 1);
    grid.SetCell(1, 1, "1P");
    grid.SetCell(1, 2, "PAD 0-2");
    SetKey(1, 0, "Z");
    settings.SetWindowFilter("The Game");
    library.SaveGame("game");
    WriteWholeFile("config.dat", "game");

    ModelProgram program(fake);
    bool done = false;
    program.model.StartupIdle(done);
    ASSERT_EQ(program.model.Library().CurrentGameName(), "game");
    program.windows.activeWindow = WindowId::None;
    fake.foregroundTitle = "The Game";
    auto turn = [&] {
        fake.batches.clear();
        program.model.PollIdle(done);
        EXPECT_FALSE(done);
        return fake.batches;
    };
    using Batches = std::vector<std::vector<KeyEvent>>;
    const Batches nothing(1);  // one call, no events
    const uint16_t scan = FakePlatform::FakeScanCode('Z');

    EXPECT_EQ(turn(), nothing);
    SetInput(0, 4 + 2, true);
    EXPECT_EQ(turn(), (Batches{{{'Z', scan, 0}}}));
    EXPECT_EQ(turn(), nothing);
    EXPECT_EQ(turn(), nothing);
    SetInput(0, 4 + 2, false);
    EXPECT_EQ(turn(), (Batches{{{'Z', scan, kKeyEventKeyUp}}}));
    EXPECT_EQ(turn(), nothing);
}

}  // namespace
}  // namespace kelvaro::testing
