// The Linux backend's wake-ups against emulated evdev pads, found through udev,
// and the X server in $DISPLAY.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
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

TEST_F(LinuxWakeUpsTest, KeysSentAreNotHeardBackAndTheDrainAfterThemCatchesUp) {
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
    // Heard again, and quiet: the keymap the drain asked for has come.
    AfterTurnAsTheLoop(WakeUps());
    ASSERT_TRUE(TurnUntil([&] { return !Readable(WakeUps().Descriptors(), 50); }));
    ASSERT_FALSE(WakeUps().Muted());
    const int muted = WakeUps().MutedDescriptor();
    const int windows = WakeUps().Descriptors()[0];
    ASSERT_GE(muted, 0);
    EXPECT_NE(muted, windows);

    // F7 and F8 down in one turn, up in the next.
    const KeyEvent presses[] = {{0x76, 0, 0}, {0x77, 0, 0}};
    const KeyEvent releases[] = {{0x76, 0, kKeyEventKeyUp}, {0x77, 0, kKeyEventKeyUp}};
    platform_->SendKeyEvents(presses, 2);
    WakeUps().AfterTurn();
    EXPECT_TRUE(WakeUps().Muted());
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(game.NextKey().has_value());
    EXPECT_FALSE(Readable({&muted, 1}, 100)) << "nothing comes back to wake the loop";
    EXPECT_FALSE(Readable({&windows, 1}, 50)) << "nor on the other connection";
    EXPECT_FALSE(WakeUps().Drain(muted));
    // The keymap asked for, read by the next turn.
    ASSERT_TRUE(Readable({&muted, 1}, kWaitMs));
    EXPECT_FALSE(WakeUps().AfterTurn()) << "catching up finds the keys as sent";
    EXPECT_FALSE(Readable({&muted, 1}, 0)) << "taken in by that turn";
    EXPECT_TRUE(platform_->KeyDown(0x76) && platform_->KeyDown(0x77));

    // A key pressed elsewhere while keys go out: unheard, then caught up.
    const int f9 = game.KeycodeOf(XK_F9);
    platform_->SendKeyEvents(releases, 2);
    WakeUps().AfterTurn();
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(game.NextKey().has_value());
    game.PressElsewhere(f9, true);
    EXPECT_FALSE(Readable({&muted, 1}, 100));
    EXPECT_FALSE(WakeUps().Drain(muted));
    ASSERT_TRUE(Readable({&muted, 1}, kWaitMs));
    EXPECT_TRUE(WakeUps().Drain(muted)) << "the server's keymap brings it";
    EXPECT_TRUE(platform_->KeyDown(0x78));
    EXPECT_FALSE(platform_->KeyDown(0x76) || platform_->KeyDown(0x77));
    game.PressElsewhere(f9, false);
    ASSERT_TRUE(Readable({&muted, 1}, kWaitMs)) << "after the drain, heard at once";
    EXPECT_TRUE(WakeUps().Drain(muted));
    EXPECT_FALSE(platform_->KeyDown(0x78));
    WakeUps().AfterTurn();
    EXPECT_FALSE(WakeUps().Muted()) << "the last turn sent nothing";
    // A key without a keycode goes nowhere and mutes nothing.
    const KeyEvent nowhere[] = {{0x07, 0, 0}};
    platform_->SendKeyEvents(nowhere, 1);
    WakeUps().AfterTurn();
    EXPECT_FALSE(WakeUps().Muted());
    game.PressElsewhere(f9, true);
    EXPECT_TRUE(TurnUntil([&] { return platform_->KeyDown(0x78); })) << "still heard";
    game.PressElsewhere(f9, false);
    EXPECT_TRUE(TurnUntil([&] { return !platform_->KeyDown(0x78); }));
    // The game had those keys too: the keys it takes next are the ones sent.
    game.Drain();

    // Down, up and down again, taken in at once after the last one went out,
    // as a turn does.
    const KeyEvent tap[] = {{0x79, 0, 0}, {0x79, 0, kKeyEventKeyUp}};
    const int f11 = game.KeycodeOf(XK_F11);
    platform_->SendKeyEvents(tap, 2);
    platform_->SendKeyEvents(tap, 1);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.NextKey().has_value());
    game.PressElsewhere(f11, true);
    EXPECT_FALSE(WakeUps().Drain(muted)) << "the keys sent are no change";
    EXPECT_TRUE(platform_->KeyDown(0x79));
    // Sent after the keymap was asked for, a key is newer than its answer,
    // which the turns take in: F11 shows it came.
    platform_->SendKeyEvents(tap + 1, 1);
    ASSERT_TRUE(game.NextKey().has_value());
    ASSERT_TRUE(TurnUntil([&] {
        Readable({&muted, 1}, 10);
        return platform_->KeyDown(0x7A);
    })) << "the answer came";
    EXPECT_FALSE(platform_->KeyDown(0x79)) << "it leaves the key sent after the question as sent";
    game.PressElsewhere(f11, false);
}

TEST_F(LinuxWakeUpsTest, KeysThatKeepGoingOutBringTheKeymapWithThemWithoutADrain) {
    Start();
    if (!platform_->HasDisplay()) GTEST_SKIP() << "needs an X server";
    KeyReceiverWindow game;
    ASSERT_TRUE(game.Ok());
    game.Focus();
    const int f9 = game.KeycodeOf(XK_F9);
    const int f10 = game.KeycodeOf(XK_F10);
    const KeyEvent down[] = {{0x76, 0, 0}};
    const KeyEvent up[] = {{0x76, 0, kKeyEventKeyUp}};
    // Asked about once, they are followed from then on.
    ASSERT_FALSE(platform_->KeyDown(0x78) || platform_->KeyDown(0x79));
    // F9's press is on its way as the keys mute the raw key events; its
    // release and F10's press go unheard.
    game.PressElsewhere(f9, true);
    const int muted = WakeUps().MutedDescriptor();
    ASSERT_TRUE(Readable({&muted, 1}, kWaitMs));
    platform_->SendKeyEvents(down, 1);
    WakeUps().AfterTurn();
    ASSERT_TRUE(WakeUps().Muted());
    // F9's press reaches the game first, then F7: the server has muted them.
    const int f7 = game.KeycodeOf(XK_F7);
    std::optional<ReceivedKey> key;
    while ((key = game.NextKey()) && key->keycode != f7) {
    }
    ASSERT_TRUE(key.has_value());
    game.PressElsewhere(f9, false);
    game.PressElsewhere(f10, true);

    // A turn every 2 ms sends a key, and nothing drains the muted descriptor,
    // as while a pad is played.
    const auto start = std::chrono::steady_clock::now();
    bool seen = false;
    bool told = false;
    for (int turn = 1;
         !seen && std::chrono::steady_clock::now() - start < std::chrono::milliseconds(kWaitMs);
         ++turn) {
        platform_->SendKeyEvents(turn % 2 ? up : down, 1);
        told = WakeUps().AfterTurn();
        seen = platform_->KeyDown(0x79);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(seen);
    EXPECT_TRUE(told) << "the turn that took the keymap in tells of the change";
    EXPECT_GE(took, WakeUps().MutedWait()) << "asked for once the keys went on that long";
    EXPECT_FALSE(platform_->KeyDown(0x78))
        << "F9's press came before the keymap and gave way to it";
    EXPECT_TRUE(WakeUps().Muted());
    game.PressElsewhere(f10, false);
    platform_->SendKeyEvents(up, 1);
}

}  // namespace
}  // namespace kelvaro::testing
