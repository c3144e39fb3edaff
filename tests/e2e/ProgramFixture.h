#pragma once

// The whole program as kelvaro wires it, on the X server in $DISPLAY: the Qt
// windows on xcb, the Linux backend, two emulated pads, and a separate X client
// standing in for the game, which holds the input focus under a known title
// and records the keys it receives. The game is a file in a fresh temporary
// folder, loaded by the program's first idle turn.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/VirtualPad.h"
#include "fakes/FakePlatform.h"
#include "platform/KeyReceiverWindow.h"
#include "platform/linux/LinuxPlatform.h"
#include "ui/qt/QtProgramWindows.h"
#include "ui/qt/Shell.h"

namespace kelvaro::testing {

// The real backend, counting the foreground-title reads. The test game has a
// window-title filter, so every turn the game is in front (output or paused)
// reads the title once: the count says how many such turns have run.
class ObservedLinuxPlatform : public LinuxPlatform {
public:
    size_t ForegroundWindowTitle(char* buffer, size_t size) override {
        ++titleReads_;
        return LinuxPlatform::ForegroundWindowTitle(buffer, size);
    }
    long TitleReads() const { return titleReads_; }

private:
    long titleReads_ = 0;
};

// The game window's title, which is also the game's filter (UTF-8 here,
// CP932 in the game file).
inline constexpr const char* kGameWindowTitle = "ゲーム画面";

// The game the program loads: its button count and the columns of its
// assignment grid and key table (CP932), for two players.
struct TestGame {
    int buttons = 0;
    std::vector<std::vector<std::string>> assignment;
    std::vector<std::vector<std::string>> keys;
};

// Two players on two buttons. Type 1 holds both players ("1P&2P") on pad 0's
// buttons 0 and 1, so with one pad per player, player 2 lands on pad 1. Type 2,
// unused at start, puts buttons 0 and 1 on pad 1's buttons 2 and 3. Player 1's
// keys are Z and X, player 2's C and V.
TestGame TwoButtonGame();

// The game's file, whose filter is that window title (UTF-8).
std::string GameFile(const TestGame& game, const char* windowTitle);

class ProgramTest : public ::testing::Test {
protected:
    static constexpr bool kPress = true;
    static constexpr bool kRelease = false;

    // `virtualPads` false: the test brings pads of its own, before SetUp.
    explicit ProgramTest(bool virtualPads = true, TestGame game = TwoButtonGame())
        : virtualPads_(virtualPads), game(std::move(game)) {}

    // Writes the game and `moreFiles`, starts the program and puts the game
    // window in front.
    // Skips without an X server.
    void SetUp() override;
    // Releases what the test still holds and closes the program the normal way.
    void TearDown() override;

    // Runs the event loop, and with it the idle turns, until `done` or the
    // time is up; false on time-out.
    static bool SpinUntil(const std::function<bool()>& done, int timeoutMs = 3000);
    // The next key the game window receives, leaving out the keys the test
    // pressed itself; nothing within timeoutMs.
    std::optional<ReceivedKey> NextGameKey(int timeoutMs = 3000);
    // The next key is a press (or release) of the key that carries `keysym`.
    ::testing::AssertionResult Received(bool press, XKeysym keysym);
    // Nothing reaches the game window while `turns` more turns run with the
    // game in front.
    ::testing::AssertionResult NothingReceivedFor(int turns);

    // A key on the real keyboard as the user presses it (XTest, through the
    // game window's own connection): the switch keys and their modifiers.
    void PressKey(XKeysym keysym, bool down);
    // Makes the main window the active one (its edit path) or the game's.
    void ActivateMainWindow();
    // The same for another of the program's windows, a dialog that is open.
    void ActivateWindow(QWidget& window);
    void FocusGameWindow();
    // Clicks the one-pad-per-player box in the main window, then puts the
    // game in front again.
    void ClickOnePadPerPlayer(int times);

    ui::Shell& Shell() { return program_->shell; }
    MainWindowModel& Model() { return program_->shell.Logic().MainWindow(); }
    ObservedLinuxPlatform& Backend() { return program_->platform; }
    VirtualPad& Pad(int slot) { return slot == 0 ? *program_->pad0 : *program_->pad1; }
    ui::QtProgramWindows& Desktop() { return program_->desktop; }
    KeyReceiverWindow& Game() { return *game_; }
    // A cell of the assignment grid as the main window shows it (UTF-8).
    std::string ShownCell(int column, int row);
    // Whether the game's window kept the input focus as the program started.
    bool StartLeftGameInFront() const { return startLeftGameInFront_; }

    // Files the folder holds besides the game, by name: set before SetUp.
    std::vector<std::pair<std::string, std::string>> moreFiles;

private:
    struct Program {
        ui::QtProgramWindows desktop;
        // Plugged in before the backend starts, as pads are when the program
        // starts.
        std::unique_ptr<VirtualPad> pad0;
        std::unique_ptr<VirtualPad> pad1;
        ObservedLinuxPlatform platform;
        ui::Shell shell;
        explicit Program(bool virtualPads);
    };

    const bool virtualPads_;
    const TestGame game;

    std::unique_ptr<TempDir> dir_;
    std::unique_ptr<KeyReceiverWindow> game_;
    std::unique_ptr<Program> program_;
    bool startLeftGameInFront_ = false;
    std::set<int> keysPressedByTest_;
    std::set<int> keysHeldByTest_;
};

}  // namespace kelvaro::testing
