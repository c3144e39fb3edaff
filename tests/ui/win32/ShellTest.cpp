// The shell on Win32: idle turns inside the dialogs' loops and none while a
// box is open; boxes owned by the right window; the one close path.

#include "WindowFixture.h"
#include "ui/win32/ConsoleClose.h"

namespace kelvaro::testing {

namespace {

using namespace ui;
using namespace ui::win32;

class ShellTest : public Win32WindowTest {
protected:
    bool SettingsOpen() { return IsWindowVisible(shell->SettingsWindow().Handle()) != FALSE; }
};

TEST_F(ShellTest, IdleTurnsGoOnInsideADialogAndStopWhileABoxIsOpen) {
    // Every turn checks the switch keys, in the dialog as anywhere (the pads
    // are not read there: the dialog is no game).
    Probe polls([&] { return static_cast<LRESULT>(platform.keyQueries); });
    // True when the count grows by `turns` within a bounded wait.
    auto grows = [&polls](LRESULT turns) {
        const LRESULT start = polls.Read();
        const ULONGLONG deadline = GetTickCount64() + 2000;
        while (polls.Read() < start + turns && GetTickCount64() < deadline) Sleep(10);
        return polls.Read() >= start + turns;
    };
    bool turnsInDialog = false;
    bool boxSeen = false;
    LRESULT inBox[2] = {};
    bool turnsAfterBox = false;
    WhenReady act(
        [&] { return SettingsOpen() && GetForegroundWindow() == shell->SettingsWindow().Handle(); },
        [&] {
            const HWND dialog = shell->SettingsWindow().Handle();
            turnsInDialog = grows(10);
            // OK without a name opens a box owned by the dialog.
            SendMessageW(shell->SettingsWindow().Control(kSettingsTitle), WM_SETTEXT, 0,
                         reinterpret_cast<LPARAM>(L""));
            Click(dialog, kSettingsOk);
            const HWND box = WaitForBox(GetWindowThreadProcessId(dialog, nullptr));
            boxSeen = box != nullptr && GetWindow(box, GW_OWNER) == dialog;
            inBox[0] = polls.Read();
            Sleep(200);
            inBox[1] = polls.Read();
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            // Wine hands the activation back to the dialog a moment after the
            // box has gone; until then the main window may count as active.
            const ULONGLONG back = GetTickCount64() + 2000;
            while (GetForegroundWindow() != dialog && GetTickCount64() < back) Sleep(10);
            turnsAfterBox = grows(10);
            Click(dialog, kSettingsCancel);
        });
    Click(shell->Main().Handle(), kMainSetGame);
    ASSERT_TRUE(RunUntil([&] { return act.Acted() && !SettingsOpen(); }));

    EXPECT_TRUE(turnsInDialog);
    EXPECT_TRUE(boxSeen);
    EXPECT_EQ(inBox[1], inBox[0]);
    EXPECT_TRUE(turnsAfterBox);
}

TEST_F(ShellTest, DeleteAsksInABoxOfTheMainWindowWithoutIconAndCancelKeepsTheGame) {
    BoxAnswer answer(uiThread, IDCANCEL);
    Click(shell->Main().Handle(), kMainDelGame);
    ASSERT_TRUE(RunUntil([&] { return answer.Answered() && shell->Windows().BoxesOpen() == 0; }));
    EXPECT_EQ(answer.Seen().text, Wide("新規ゲーム を削除します。よろしいですか？"));
    EXPECT_EQ(answer.Seen().caption, Wide("削除確認"));
    EXPECT_EQ(answer.Seen().owner, shell->Main().Handle());
    EXPECT_FALSE(answer.Seen().iconShown);
    EXPECT_TRUE(platform.FileExists(Cp932("新規ゲーム.gmp")));
}

// Wake-ups whose need of polling the test sets, as pads being read would.
class PolledWakeUps final : public WakeUps {
public:
    std::span<const int> Descriptors() const override { return {}; }
    uint32_t Version() const override { return 0; }
    bool Seldom(int) const override { return false; }
    bool Drain(int) override { return false; }
    bool AfterTurn() override { return false; }
    bool NeedsPolling() const override { return polling; }
    int MutedDescriptor() const override { return -1; }
    bool Muted() const override { return false; }
    std::chrono::milliseconds MutedWait() const override { return std::chrono::milliseconds(0); }

    std::atomic<bool> polling{true};
};

TEST_F(ShellTest, TheFineTimerIsHeldOnlyWhilePadsArePolled) {
    PolledWakeUps wakeUps;
    shell = std::make_unique<Shell>(platform, &wakeUps);
    shell->Start();
    // Seen while the loop runs: it lets the timer go when it returns.
    auto seenInLoop = [&](bool held) {
        bool seen = false;
        RunUntil([&] { return seen = seen || shell->FineTimerHeld() == held; });
        return seen;
    };
    EXPECT_TRUE(seenInLoop(true));
    wakeUps.polling = false;
    EXPECT_TRUE(seenInLoop(false));
    wakeUps.polling = true;
    EXPECT_TRUE(seenInLoop(true));

    // A box stops the turns: nothing is polled while it is open.
    Probe held([&] { return static_cast<LRESULT>(shell->FineTimerHeld()); });
    LRESULT heldInBox = -1;
    WhenReady act([&] { return OpenBox(uiThread) != nullptr; },
                  [&] {
                      Sleep(100);
                      heldInBox = held.Read();
                      PostMessageW(OpenBox(uiThread), WM_COMMAND, IDCANCEL, 0);
                  });
    // Clicked once the loop holds the timer again.
    bool clicked = false;
    ASSERT_TRUE(RunUntil([&] {
        if (!clicked && shell->FineTimerHeld()) {
            Click(shell->Main().Handle(), kMainDelGame);
            clicked = true;
        }
        return act.Acted() && shell->Windows().BoxesOpen() == 0;
    }));
    EXPECT_EQ(heldInBox, 0);

    PostMessageW(shell->Main().Handle(), WM_CLOSE, 0, 0);
    shell->Run();
    EXPECT_FALSE(shell->FineTimerHeld());
}

class CloseTest : public ShellTest, public ::testing::WithParamInterface<UINT> {};

// The close box, WM_QUIT and the console's Ctrl-C message take one path:
// the game is saved and "config.dat" names it.
TEST_P(CloseTest, ClosingSavesTheGameAndWritesTheLastGame) {
    shell->Logic().MainWindow().Grid().SetCell(2, 3, Cp932("PAD 4-7"));
    const UINT message = GetParam();
    if (message == WM_QUIT) {
        PostQuitMessage(0);
    } else {
        PostMessageW(shell->Main().Handle(), message, 0, 0);
    }
    ASSERT_TRUE(RunUntil([&] { return shell->Closed(); }));
    EXPECT_EQ(ReadWholeFile("config.dat"), Cp932("新規ゲーム"));
    EXPECT_NE(ReadWholeFile(Cp932("新規ゲーム.gmp")).find(Cp932("PAD 4-7")), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Win32, CloseTest,
                         ::testing::Values(WM_CLOSE, WM_QUIT, kCloseRequestMessage));

TEST_F(ShellTest, CtrlCInADialogCancelsItBeforeTheProgramCloses) {
    ConsoleClose console(shell->Main().Handle());
    WhenReady act([&] { return SettingsOpen(); },
                  [&] {
                      SendMessageW(shell->SettingsWindow().Control(kSettingsTitle), WM_SETTEXT, 0,
                                   reinterpret_cast<LPARAM>(L"別名"));
                      // The console calls its handler on a thread of its own.
                      ConsoleClose::OnControlEvent(CTRL_C_EVENT);
                  });
    Click(shell->Main().Handle(), kMainSetGame);
    ASSERT_TRUE(RunUntil([&] { return act.Acted() && shell->Closed(); }));
    EXPECT_FALSE(SettingsOpen());
    EXPECT_EQ(ReadWholeFile("config.dat"), Cp932("新規ゲーム"));
    EXPECT_FALSE(platform.FileExists(Cp932("別名.gmp")));
}

TEST_F(ShellTest, TheSessionEndingSavesBeforeTheMessageReturns) {
    const HWND main = shell->Main().Handle();
    EXPECT_EQ(SendMessageW(main, WM_QUERYENDSESSION, 0, 0), TRUE);
    SendMessageW(main, WM_ENDSESSION, TRUE, 0);
    EXPECT_TRUE(shell->Closed());
    EXPECT_EQ(ReadWholeFile("config.dat"), Cp932("新規ゲーム"));
}

}  // namespace

}  // namespace kelvaro::testing
