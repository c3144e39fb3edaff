// Pad presses reaching another program as X key events, with the program's
// own windows, idle loop and backend running for real.

#include <X11/keysym.h>

#include "e2e/ProgramFixture.h"
#include "text/Cp932.h"

namespace kelvaro::testing {
namespace {

constexpr int kTurns = 200;

using PadToKeyTest = ProgramTest;

TEST_F(PadToKeyTest, PressesAndReleasesArriveInTheirOrder) {
    Pad(0).SetButton(0, true);
    EXPECT_TRUE(Received(kPress, XK_z));
    Pad(0).SetButton(1, true);
    EXPECT_TRUE(Received(kPress, XK_x));
    Pad(0).SetButton(1, false);
    EXPECT_TRUE(Received(kRelease, XK_x));
    Pad(0).SetButton(0, false);
    EXPECT_TRUE(Received(kRelease, XK_z));
    // A button mapped for nobody sends nothing.
    Pad(0).SetButton(7, true);
    EXPECT_TRUE(NothingReceivedFor(kTurns));
}

TEST_F(PadToKeyTest, TwoPlayersOnOneTypeUseOnePadEach) {
    Pad(0).SetButton(0, true);
    EXPECT_TRUE(Received(kPress, XK_z));
    Pad(1).SetButton(0, true);
    EXPECT_TRUE(Received(kPress, XK_c));
    Pad(0).SetButton(0, false);
    Pad(1).SetButton(0, false);
    EXPECT_TRUE(Received(kRelease, XK_z));
    EXPECT_TRUE(Received(kRelease, XK_c));

    // Sharing the pad: player 2's key replaces player 1's on pad 0.
    ClickOnePadPerPlayer(1);
    ASSERT_FALSE(Model().Grid().ShiftPad());
    Pad(0).SetButton(0, true);
    EXPECT_TRUE(Received(kPress, XK_c));
    Pad(1).SetButton(0, true);
    EXPECT_TRUE(NothingReceivedFor(kTurns));
}

TEST_F(PadToKeyTest, OnlyTheWindowNamedByTheFilterGetsKeys) {
    // The filter is read live, as while the settings dialog edits it.
    Shell().Logic().SettingsDialog().SetWindowFilter(Cp932("別のゲーム"));
    Pad(0).SetButton(0, true);
    EXPECT_TRUE(NothingReceivedFor(kTurns));

    Shell().Logic().SettingsDialog().SetWindowFilter(Cp932(kGameWindowTitle));
    EXPECT_TRUE(Received(kPress, XK_z));
    Pad(0).SetButton(0, false);
    EXPECT_TRUE(Received(kRelease, XK_z));
}

TEST_F(PadToKeyTest, SwitchKeyMovesAPlayerToAnotherType) {
    PressKey(XK_Shift_L, true);
    PressKey(XK_F2, true);
    ASSERT_TRUE(SpinUntil([this] { return Model().Grid().Table().Cell(2, 1) == "2P"; }));
    PressKey(XK_F2, false);
    PressKey(XK_Shift_L, false);
    EXPECT_EQ(Model().Grid().Table().Cell(1, 1), "1P");
    ASSERT_TRUE(SpinUntil([this] { return ShownCell(2, 1) == "2P"; }))
        << "the main window shows " << ShownCell(2, 1);

    // Player 2's buttons are now on pad 1's buttons 2 and 3, no longer 0 and 1.
    Pad(1).SetButton(0, true);
    Pad(1).SetButton(2, true);
    EXPECT_TRUE(Received(kPress, XK_c));
    Pad(1).SetButton(0, false);
    Pad(1).SetButton(2, false);
    EXPECT_TRUE(Received(kRelease, XK_c));
    EXPECT_TRUE(NothingReceivedFor(kTurns));
}

TEST_F(PadToKeyTest, F6ToF9GiveTypesSixToNine) {
    for (int type = 6; type <= 9; ++type) {
        const XKeysym key = XK_F1 + (type - 1);
        PressKey(XK_Shift_L, true);
        PressKey(key, true);
        EXPECT_TRUE(SpinUntil([&] { return Model().Grid().Table().Cell(type, 1) == "2P"; }))
            << "F" << type;
        PressKey(key, false);
        PressKey(XK_Shift_L, false);
        EXPECT_EQ(Model().Grid().Table().Cell(type - 1, 1), "")
            << "player 2 left type " << type - 1;
    }
    EXPECT_TRUE(SpinUntil([this] { return ShownCell(9, 1) == "2P"; }))
        << "the main window shows " << ShownCell(9, 1);
    EXPECT_EQ(Model().Grid().Table().Cell(1, 1), "1P");
}

TEST_F(PadToKeyTest, ResetKeyEndsEveryMapping) {
    Pad(0).SetButton(0, true);
    ASSERT_TRUE(Received(kPress, XK_z));

    PressKey(XK_F10, true);
    // The key held in the game is let go with the mapping; held until a turn
    // has seen it take every type away.
    EXPECT_TRUE(Received(kRelease, XK_z));
    EXPECT_TRUE(SpinUntil([&] {
        for (int type = 1; type <= 9; ++type)
            if (!Model().Grid().Table().Cell(type, 1).empty()) return false;
        return true;
    }));
    PressKey(XK_F10, false);

    Pad(0).SetButton(0, false);
    Pad(0).SetButton(0, true);
    Pad(1).SetButton(0, true);
    EXPECT_TRUE(NothingReceivedFor(kTurns));
}

TEST_F(PadToKeyTest, UnpluggingAPadReleasesItsHeldKeyAndPluggingItBackMapsItAgain) {
    Pad(0).SetButton(0, true);
    ASSERT_TRUE(Received(kPress, XK_z));
    Pad(0).Unplug();
    EXPECT_TRUE(Received(kRelease, XK_z));

    // Plugged in again, it takes its slot back and is mapped with no action
    // of the user's.
    VirtualPad again(1);
    ASSERT_TRUE(again.Plugged());
    ASSERT_TRUE(NothingReceivedFor(50));  // turns that find the pad and read it
    again.SetButton(0, true);
    EXPECT_TRUE(Received(kPress, XK_z));
}

TEST_F(PadToKeyTest, ActiveMainWindowCapturesAPressIntoTheGrid) {
    ActivateMainWindow();
    Model().Grid().SelectCell(2, 2);
    Pad(1).SetButton(5, true);
    ASSERT_TRUE(SpinUntil([this] { return Model().Grid().Table().Cell(2, 2) == "PAD 1-5"; }))
        << "cell (2, 2) holds " << Model().Grid().Table().Cell(2, 2);
    EXPECT_EQ(Model().Grid().Table().CurrentRow(), 3);
    EXPECT_TRUE(SpinUntil([this] { return ShownCell(2, 2) == "PAD 1-5"; }));
}

}  // namespace
}  // namespace kelvaro::testing
