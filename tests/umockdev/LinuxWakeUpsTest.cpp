// The Linux backend's wake-ups against emulated evdev pads, found through udev,
// and the X server in $DISPLAY.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/KeyReceiverWindow.h"
#include "platform/WakeUpsPolling.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/LinuxWakeUps.h"
#include "umockdev/EmulatedPads.h"

namespace kelvaro::testing {
namespace {

constexpr int kWaitMs = 3000;

class LinuxWakeUpsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!pads_.Ok()) GTEST_SKIP() << "needs umockdev";
        ASSERT_GE(pads_.Plug("Pad A"), 0);
    }

    // The backend after each of its turns, until `done` or the time is up.
    template <class Done>
    bool TurnUntil(Done&& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        for (;;) {
            DrainReadable(WakeUps());
            platform_->BeginPadPoll();
            WakeUps().AfterTurn();
            if (done()) return true;
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    void Start() { platform_ = std::make_unique<LinuxPlatform>(); }
    kelvaro::WakeUps& WakeUps() { return platform_->WakeUpSources(); }
    bool Pressed(int slot, int button) {
        const std::optional<PadReading> reading = platform_->ReadPad(slot);
        return reading && (reading->buttons >> button & 1);
    }
    // Turns until every descriptor is quiet.
    void Settle() {
        TurnUntil([&] { return !Readable(WakeUps().Descriptors(), 0); });
    }

    EmulatedPads pads_;
    std::unique_ptr<LinuxPlatform> platform_;
};

TEST_F(LinuxWakeUpsTest, APadPressWakesAndIsReadOnce) {
    Start();
    ASSERT_TRUE(TurnUntil([&] { return platform_->PadConnectionCount() == 1; }));
    Settle();
    ASSERT_FALSE(Readable(WakeUps().Descriptors(), 50));

    pads_.SetButton(0, 3, true);
    ASSERT_TRUE(Readable(WakeUps().Descriptors(), kWaitMs));
    DrainReadable(WakeUps());
    EXPECT_FALSE(Readable(WakeUps().Descriptors(), 50)) << "drained";
    EXPECT_TRUE(Pressed(0, 3)) << "read as it was drained";
    EXPECT_FALSE(WakeUps().NeedsPolling());
}

TEST_F(LinuxWakeUpsTest, PluggingInAndOutWakes) {
    Start();
    ASSERT_TRUE(TurnUntil([&] { return platform_->PadConnectionCount() == 1; }));
    const size_t watched = WakeUps().Descriptors().size();
    Settle();

    ASSERT_GE(pads_.Plug("Pad B"), 0);
    ASSERT_TRUE(Readable(WakeUps().Descriptors(), kWaitMs));
    ASSERT_TRUE(TurnUntil([&] { return platform_->PadConnectionCount() == 2; }));
    EXPECT_EQ(WakeUps().Descriptors().size(), watched + 1);
    Settle();

    pads_.Unplug(1);
    ASSERT_TRUE(Readable(WakeUps().Descriptors(), kWaitMs));
    ASSERT_TRUE(TurnUntil([&] { return !platform_->ReadPad(1); }));
    EXPECT_EQ(WakeUps().Descriptors().size(), watched);
    EXPECT_FALSE(WakeUps().NeedsPolling());
}

TEST_F(LinuxWakeUpsTest, KeysAndTheWindowInFrontWakeThroughTheXConnection) {
    Start();
    if (!platform_->HasDisplay()) GTEST_SKIP() << "needs an X server";
    KeyReceiverWindow game;
    ASSERT_TRUE(game.Ok());
    game.SetNetWmName(game.Id(), "game");
    game.Focus();
    char title[64];
    // No window manager: the title has no notice of change and is polled.
    platform_->ForegroundWindowTitle(title, sizeof title);
    WakeUps().AfterTurn();
    EXPECT_TRUE(WakeUps().NeedsPolling());
    // As a window manager keeps it: changes are told.
    game.SetActiveWindowProperty(game.Id());
    ASSERT_TRUE(Readable(WakeUps().Descriptors(), kWaitMs));
    Settle();
    EXPECT_EQ(platform_->ForegroundWindowTitle(title, sizeof title), 4u);
    WakeUps().AfterTurn();
    EXPECT_FALSE(WakeUps().NeedsPolling());
    Settle();

    game.SetNetWmName(game.Id(), "game 2");
    EXPECT_TRUE(Readable(WakeUps().Descriptors(), kWaitMs)) << "the name changed";
    Settle();

    const int keycode = game.KeycodeOf(XK_F7);
    EXPECT_FALSE(platform_->KeyDown(0x76));
    game.PressElsewhere(keycode, true);
    EXPECT_TRUE(Readable(WakeUps().Descriptors(), kWaitMs)) << "a raw key event";
    DrainReadable(WakeUps());
    EXPECT_TRUE(platform_->KeyDown(0x76));
    game.PressElsewhere(keycode, false);
    EXPECT_TRUE(Readable(WakeUps().Descriptors(), kWaitMs));
    DrainReadable(WakeUps());
    EXPECT_FALSE(platform_->KeyDown(0x76));
    game.SetActiveWindowProperty(0);
}

TEST_F(LinuxWakeUpsTest, KeysSentComeBackOnTheRawKeyConnectionAloneAndOneDrainTakesThemIn) {
    Start();
    if (!platform_->HasDisplay()) GTEST_SKIP() << "needs an X server";
    KeyReceiverWindow game;
    ASSERT_TRUE(game.Ok());
    game.Focus();
    // The first key sent on a new server changes the keyboard it comes
    // from, which the server tells every client once.
    const KeyEvent first[] = {{0x75, 0, 0}, {0x75, 0, kKeyEventKeyUp}};
    platform_->SendKeyEvents(first, 2);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(game.NextKey().has_value());
    Settle();
    WakeUps().AfterTurn();
    const int echo = WakeUps().EchoDescriptor();
    const int windows = WakeUps().Descriptors()[0];
    ASSERT_GE(echo, 0);
    EXPECT_NE(echo, windows);
    EXPECT_FALSE(WakeUps().EchoAwaited());

    // F7 and F8 down in one turn, up in the next.
    const KeyEvent presses[] = {{0x76, 0, 0}, {0x77, 0, 0}};
    const KeyEvent releases[] = {{0x76, 0, kKeyEventKeyUp}, {0x77, 0, kKeyEventKeyUp}};
    platform_->SendKeyEvents(presses, 2);
    WakeUps().AfterTurn();
    EXPECT_TRUE(WakeUps().EchoAwaited());
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(game.NextKey().has_value());
    ASSERT_TRUE(Readable({&echo, 1}, kWaitMs));
    EXPECT_FALSE(Readable({&windows, 1}, 50)) << "the other connection hears nothing of them";
    EXPECT_FALSE(WakeUps().Drain(echo)) << "their return changes nothing";
    EXPECT_FALSE(Readable({&echo, 1}, 0)) << "taken in with one drain";
    EXPECT_TRUE(platform_->KeyDown(0x76) && platform_->KeyDown(0x77));

    platform_->SendKeyEvents(releases, 2);
    WakeUps().AfterTurn();
    EXPECT_TRUE(WakeUps().EchoAwaited());
    Settle();
    EXPECT_FALSE(WakeUps().EchoAwaited()) << "the last turn sent nothing";
    EXPECT_FALSE(platform_->KeyDown(0x76) || platform_->KeyDown(0x77));

    // Down and up again before the return is taken in, as in play.
    const KeyEvent tap[] = {{0x78, 0, 0}, {0x78, 0, kKeyEventKeyUp}};
    platform_->SendKeyEvents(tap, 2);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(game.NextKey().has_value());
    ASSERT_TRUE(Readable({&echo, 1}, kWaitMs));
    EXPECT_FALSE(WakeUps().Drain(echo)) << "the return leaves the key state as it was";
    EXPECT_FALSE(platform_->KeyDown(0x78));

    // Down, up and down again, taken in at once after the last one went out,
    // as a turn does: the return of that one is still to come.
    platform_->SendKeyEvents(tap, 2);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(game.NextKey().has_value());
    ASSERT_TRUE(Readable({&echo, 1}, kWaitMs));
    platform_->SendKeyEvents(tap, 1);
    EXPECT_FALSE(WakeUps().Drain(echo)) << "the earlier returns are no change";
    EXPECT_TRUE(platform_->KeyDown(0x78));
    ASSERT_TRUE(game.NextKey().has_value());
    ASSERT_TRUE(Readable({&echo, 1}, kWaitMs));
    EXPECT_FALSE(WakeUps().Drain(echo)) << "nor is the last";
    EXPECT_TRUE(platform_->KeyDown(0x78));
    platform_->SendKeyEvents(tap + 1, 1);
}

}  // namespace
}  // namespace kelvaro::testing
