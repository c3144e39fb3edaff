// The game whose window comes to the front becomes the current game: two real
// X windows titled as two games, the program's windows and backend running.

#include <X11/keysym.h>

#include <QCheckBox>
#include <QListWidget>
#include <QTest>

#include "e2e/ProgramFixture.h"
#include "text/Cp932.h"

namespace kelvaro::testing {
namespace {

constexpr const char* kSecondWindowTitle = "二つ目のゲーム";

// Player 1 on type 1 with keys Q and W; player 2 on type 2.
TestGame SecondGame() {
    return {2,
            {
                {Cp932("設定状況"), Cp932("決定"), Cp932("取消")},
                {"1P", "PAD 0-0", "PAD 0-1"},
                {"2P", "PAD 1-0", "PAD 1-1"},
            },
            {
                {Cp932("決定"), Cp932("取消")},
                {"Q", "W"},
                {"E", "R"},
            }};
}

class FollowFrontTest : public ProgramTest {
protected:
    FollowFrontTest() { moreFiles = {{"second.gmp", GameFile(SecondGame(), kSecondWindowTitle)}}; }

    void SetUp() override {
        ProgramTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        second_ = std::make_unique<KeyReceiverWindow>();
        ASSERT_TRUE(second_->Ok());
        second_->SetNetWmName(second_->Id(), kSecondWindowTitle);
        // A new window takes the focus: the game's window is in front again.
        FocusGameWindow();
        ASSERT_TRUE(SpinUntil([this] { return Model().Library().CurrentGameName() == "e2e"; }));
    }

    // The key the second game's window receives next, as the program runs.
    ::testing::AssertionResult SecondReceived(bool press, XKeysym keysym) {
        std::optional<ReceivedKey> key;
        SpinUntil([&] { return (key = second_->NextKey(0)).has_value(); });
        if (!key) return ::testing::AssertionFailure() << "nothing arrived";
        bool carries = false;
        for (XKeysym carried : second_->KeysymsOn(key->keycode)) carries |= carried == keysym;
        if (key->press != press || !carries)
            return ::testing::AssertionFailure()
                   << (key->press ? "KeyPress" : "KeyRelease") << " of keycode " << key->keycode;
        return ::testing::AssertionSuccess();
    }

    std::string SelectedGame() {
        auto* list = Shell().Main().findChild<QListWidget*>("FileList");
        if (list == nullptr || list->currentItem() == nullptr) return "(none)";
        return list->currentItem()->text().toStdString();
    }

    std::unique_ptr<KeyReceiverWindow> second_;
};

TEST_F(FollowFrontTest, TheListTheStatusRowAndTheKeysFollowTheWindowInFront) {
    Pad(0).SetButton(0, true);
    ASSERT_TRUE(Received(kPress, XK_z));

    second_->Focus();
    ASSERT_TRUE(SpinUntil([this] { return Model().Library().CurrentGameName() == "second"; }));
    // Z, held in the first game, is let go; the button still held is Q now.
    EXPECT_TRUE(SecondReceived(kRelease, XK_z));
    EXPECT_TRUE(SecondReceived(kPress, XK_q));
    EXPECT_TRUE(SpinUntil([this] { return SelectedGame() == "second"; })) << SelectedGame();
    EXPECT_TRUE(SpinUntil([this] { return ShownCell(2, 1) == "2P"; })) << ShownCell(2, 1);

    Game().Focus();
    ASSERT_TRUE(SpinUntil([this] { return Model().Library().CurrentGameName() == "e2e"; }));
    EXPECT_TRUE(Received(kRelease, XK_q));
    EXPECT_TRUE(Received(kPress, XK_z));
    EXPECT_TRUE(SpinUntil([this] { return SelectedGame() == "e2e"; })) << SelectedGame();
    EXPECT_TRUE(SpinUntil([this] { return ShownCell(1, 1) == "1P&2P"; })) << ShownCell(1, 1);
    Pad(0).SetButton(0, false);
    EXPECT_TRUE(Received(kRelease, XK_z));
}

TEST_F(FollowFrontTest, StartingBesideTheGameLeavesItInFront) {
    // A window manager gives a new window the focus where that is its way;
    // without one, the program takes none from the game.
    EXPECT_TRUE(StartLeftGameInFront());
}

TEST_F(FollowFrontTest, WithTheBoxClearedTheGameStays) {
    ActivateMainWindow();
    auto* box = Shell().Main().findChild<QCheckBox*>("FollowFront");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(Model().FollowsFront());

    second_->Focus();
    EXPECT_TRUE(NothingReceivedFor(50));
    EXPECT_EQ(Model().Library().CurrentGameName(), "e2e");
}

}  // namespace
}  // namespace kelvaro::testing
