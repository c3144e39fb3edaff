// The whole program with its idle loop asleep between reports: pads with a
// device file (emulated evdev pads), raw key events and the window in front
// as a window manager names it, on the X server in $DISPLAY.

#include <X11/keysym.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "e2e/ProgramFixture.h"
#include "umockdev/EmulatedPads.h"

namespace kelvaro::testing {
namespace {

// How long no turn may run for the loop to count as asleep.
constexpr int kQuietMs = 300;

class SleepingLoopTest : public ProgramTest {
protected:
    SleepingLoopTest() : ProgramTest(false) {}

    void SetUp() override {
        if (!pads_.Ok()) GTEST_SKIP() << "needs umockdev";
        // There when the backend starts, as pads are when the program starts.
        ASSERT_EQ(pads_.Plug("Pad A"), 0);
        ProgramTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // As a window manager keeps it: a change of the window in front is told.
        Game().SetActiveWindowProperty(Game().Id());
        ASSERT_TRUE(Asleep());
    }

    void TearDown() override {
        if (!IsSkipped()) Game().SetActiveWindowProperty(0);
        ProgramTest::TearDown();
    }

    // No turn runs for kQuietMs, within a bounded wait.
    ::testing::AssertionResult Asleep() {
        long reads = -1;
        for (int tries = 0; tries < 10; ++tries) {
            reads = Backend().TitleReads();
            SpinUntil([] { return false; }, kQuietMs);
            if (Backend().TitleReads() == reads) return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the turns kept running";
    }

    // Types Shift+F2 on the keyboard, which puts player 2 on type 2 as the
    // status row shows, within a bounded wait.
    ::testing::AssertionResult SwitchKeyTypedShows() {
        PressKey(XK_Shift_L, true);
        PressKey(XK_F2, true);
        const bool shown = SpinUntil([this] { return ShownCell(2, 1) == "2P"; });
        PressKey(XK_F2, false);
        PressKey(XK_Shift_L, false);
        if (shown) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the main window shows " << ShownCell(2, 1);
    }

    EmulatedPads pads_;
};

TEST_F(SleepingLoopTest, APressWakesTheLoopAndReachesTheGame) {
    pads_.SetButton(0, 0, true);
    EXPECT_TRUE(Received(kPress, XK_z));
    pads_.SetButton(0, 0, false);
    EXPECT_TRUE(Received(kRelease, XK_z));
    pads_.SetButton(0, 1, true);
    EXPECT_TRUE(Received(kPress, XK_x));
    pads_.SetButton(0, 1, false);
    EXPECT_TRUE(Received(kRelease, XK_x));
    EXPECT_TRUE(Asleep());
}

TEST_F(SleepingLoopTest, PadsPluggedInAndOutWhileAsleep) {
    // Player 2 is on the second pad, which comes now.
    ASSERT_EQ(pads_.Plug("Pad B"), 1);
    ASSERT_TRUE(SpinUntil([this] { return Backend().PadConnectionCount() == 2; }))
        << "the new pad was not noticed";
    ASSERT_TRUE(Asleep());
    pads_.SetButton(1, 0, true);
    EXPECT_TRUE(Received(kPress, XK_c));

    // Unplugged while held: the key is let go.
    pads_.SetButton(0, 0, true);
    ASSERT_TRUE(Received(kPress, XK_z));
    ASSERT_TRUE(Asleep());
    pads_.Unplug(0);
    EXPECT_TRUE(Received(kRelease, XK_z));
    pads_.SetButton(1, 0, false);
    EXPECT_TRUE(Received(kRelease, XK_c));
    EXPECT_TRUE(Asleep());
}

TEST_F(SleepingLoopTest, ASwitchKeyTypedWhileAsleepChangesTheStatusRow) {
    EXPECT_TRUE(SwitchKeyTypedShows());
    EXPECT_TRUE(Asleep());
}

TEST_F(SleepingLoopTest, TheWindowInFrontStartsAndStopsTheKeys) {
    KeyReceiverWindow other;
    ASSERT_TRUE(other.Ok());
    other.SetNetWmName(other.Id(), "another program");
    // The keys still go to the game window; only the window named in front
    // changes.
    FocusGameWindow();
    Game().SetActiveWindowProperty(other.Id());
    pads_.SetButton(0, 0, true);
    EXPECT_TRUE(NothingReceivedFor(1));
    ASSERT_TRUE(Asleep());

    // Nothing but the window in front changes: the held button is sent.
    Game().SetActiveWindowProperty(Game().Id());
    EXPECT_TRUE(Received(kPress, XK_z));
    // Another window in front: the key is let go at once, not when the
    // button is, so it cannot repeat into that window.
    Game().SetActiveWindowProperty(other.Id());
    EXPECT_TRUE(Received(kRelease, XK_z));
    ASSERT_TRUE(Asleep());
    pads_.SetButton(0, 0, false);
    EXPECT_TRUE(NothingReceivedFor(1));
    Game().SetActiveWindowProperty(Game().Id());
    EXPECT_TRUE(NothingReceivedFor(1));
}

TEST_F(SleepingLoopTest, TheWindowInFrontChangedJustAfterAKeyIsSeenByTheNextPress) {
    KeyReceiverWindow other;
    ASSERT_TRUE(other.Ok());
    other.SetNetWmName(other.Id(), "another program");
    FocusGameWindow();
    pads_.SetButton(0, 0, true);
    ASSERT_TRUE(Received(kPress, XK_z));
    // At once, while the loop still awaits that key coming back.
    Game().SetActiveWindowProperty(other.Id());
    EXPECT_TRUE(Received(kRelease, XK_z));
    pads_.SetButton(0, 1, true);
    EXPECT_TRUE(NothingReceivedFor(1));
    // Back in front: both buttons still held go down again.
    Game().SetActiveWindowProperty(Game().Id());
    EXPECT_TRUE(Received(kPress, XK_z));
    EXPECT_TRUE(Received(kPress, XK_x));
    pads_.SetButton(0, 0, false);
    EXPECT_TRUE(Received(kRelease, XK_z));
    pads_.SetButton(0, 1, false);
    EXPECT_TRUE(Received(kRelease, XK_x));
}

TEST_F(SleepingLoopTest, ASwitchKeyTypedJustAfterAKeyStillActs) {
    pads_.SetButton(0, 0, true);
    ASSERT_TRUE(Received(kPress, XK_z));
    pads_.SetButton(0, 0, false);
    ASSERT_TRUE(Received(kRelease, XK_z));
    // No press follows to take it in: the loop must watch the keys again.
    EXPECT_TRUE(SwitchKeyTypedShows());
    EXPECT_TRUE(Asleep());
}

TEST_F(SleepingLoopTest, NothingRunsWhileAMessageBoxIsOpen) {
    // Checked from inside the box's own loop.
    long readsAtPress = -1;
    long readsAtClose = -2;
    bool keyWhileOpen = true;
    QTimer::singleShot(100, [&] {
        readsAtPress = Backend().TitleReads();
        pads_.SetButton(0, 0, true);
        QTimer::singleShot(kQuietMs, [&] {
            readsAtClose = Backend().TitleReads();
            keyWhileOpen = Game().NextKey(0).has_value();
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
    });
    Desktop().ShowMessage(WindowId::Main, "box", "Kelvaro", MessageButtons::Ok);
    EXPECT_EQ(readsAtClose, readsAtPress) << "a turn ran";
    EXPECT_FALSE(keyWhileOpen);
    // The box gave the main window the focus; with the game in front again
    // the held button is sent.
    FocusGameWindow();
    EXPECT_TRUE(Received(kPress, XK_z));
}

}  // namespace
}  // namespace kelvaro::testing
