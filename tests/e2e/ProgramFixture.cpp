/*
 * Builds a game file in memory, runs the whole program against it and lets a test act as user and
 * as game. SetUp writes the files, opens the window that plays the game, then constructs and
 * starts the program; TearDown undoes this in reverse. Qt work advances only while SpinUntil or a
 * QTest wait runs the event loop, so the helpers poll instead of sleeping. Keys are judged by what
 * the game window receives, after the test's own key presses are filtered out.
 */
#include "e2e/ProgramFixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <string_view>
#include <vector>

#include "text/Cp932.h"
#include "ui/qt/QtText.h"
#include "ui/qt/TextGridView.h"

namespace kelvaro::testing {

namespace {

// Replaces SpinUntil's 3000 ms default while the main window closes.
constexpr int kCloseWaitMs = 5000;
// How long a key already sent may still be on its way to the game window.
constexpr int kInFlightMs = 50;
// How long the server and Qt take to pass on a change of the input focus.
constexpr int kFocusSettleMs = 100;

}  // namespace

// Writes fixed-size blocks column by column, so cells the game leaves out still take an empty
// line. Only the title is converted to CP932 here; the grid strings must already be in it.
std::string GameFile(const TestGame& game, const char* windowTitle) {
    constexpr int kPlayers = 2;
    // Two players give 21 rows, so the ten columns take 210 lines. Column 1 of TwoButtonGame fills
    // three rows and is padded with 18 empty lines.
    constexpr int kRowsPerColumn = kPlayers + 19;  // the file's assignment rows
    constexpr int kKeyRows = 20;
    const auto& assignment = game.assignment;
    const auto& keys = game.keys;
    std::string file;
    auto line = [&file](std::string_view text) {
        file += text;
        file += "\r\n";
    };
    line(Cp932(windowTitle));
    for (int number : {1, 9, 20, kPlayers, game.buttons, 0}) line(std::to_string(number));
    for (size_t column = 0; column < 10; ++column)
        for (int row = 0; row < kRowsPerColumn; ++row)
            line(column < assignment.size() && row < static_cast<int>(assignment[column].size())
                     ? assignment[column][row]
                     : "");
    line("6");
    for (size_t column = 0; column < 6; ++column)
        for (int row = 0; row < kKeyRows; ++row)
            line(column < keys.size() && row < static_cast<int>(keys[column].size())
                     ? keys[column][row]
                     : "");
    return file;
}

TestGame TwoButtonGame() {
    return {2,
            {
                {Cp932("設定状況"), Cp932("決定"), Cp932("取消")},
                {"1P&2P", "PAD 0-0", "PAD 0-1"},
                {"", "PAD 1-2", "PAD 1-3"},
            },
            {
                {Cp932("決定"), Cp932("取消")},
                {"Z", "X"},
                {"C", "V"},
            }};
}

// The shell refers to the desktop and platform, and the callback captures this, so both must be
// declared before the shell and the object must stay where it is. Without virtual pads both
// pointers are null and Pad() must not be called.
ProgramTest::Program::Program(bool virtualPads)
    : pad0(virtualPads ? std::make_unique<VirtualPad>(1) : nullptr),
      pad1(virtualPads ? std::make_unique<VirtualPad>(2) : nullptr),
      shell(
          desktop, platform,
          [this](quint32 keycode) { return platform.VirtualKeyOfKeycode(keycode); },
          &platform.WakeUpSources()) {}

void ProgramTest::SetUp() {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    // Has to exist before the writes below, whose relative names belong in its folder.
    dir_ = std::make_unique<TempDir>();
    WriteWholeFile("e2e.gmp", GameFile(game, kGameWindowTitle));
    for (const auto& [name, bytes] : moreFiles) WriteWholeFile(name, bytes);
    // Names the game to load, which matters once moreFiles adds a second one.
    WriteWholeFile("config.dat", "e2e");

    game_ = std::make_unique<KeyReceiverWindow>();
    ASSERT_TRUE(game_->Ok());
    game_->SetNetWmName(game_->Id(), kGameWindowTitle);

    program_ = std::make_unique<Program>(virtualPads_);
    ASSERT_TRUE(program_->platform.HasDisplay());
    if (virtualPads_) {
        ASSERT_TRUE(Pad(0).Plugged() && Pad(1).Plugged());
    }
    // Started while the game is in front, as from a script that starts both.
    game_->Focus();
    Shell().Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Shell().Main())) << "the main window never came up";
    // Long enough for a focus request made as the window mapped to arrive.
    QTest::qWait(kFocusSettleMs);
    // Read before ActivateMainWindow, which would make the main window active in any case.
    startLeftGameInFront_ = !Shell().Main().isActiveWindow();
    // As a user's first click would.
    ActivateMainWindow();
    ASSERT_TRUE(SpinUntil([this] { return Model().Library().CurrentGameName() == "e2e"; }))
        << "the first idle turn did not load the game";
    ASSERT_EQ(Model().Grid().PlayerCount(), 2);
    FocusGameWindow();
}

// GoogleTest calls this after a skipped or failed SetUp too, when program_ may still be null. The
// program goes first because it works with the game window and the folder.
void ProgramTest::TearDown() {
    if (!program_) return;
    for (int keycode : keysHeldByTest_) game_->PressElsewhere(keycode, false);
    Shell().RequestClose();
    EXPECT_TRUE(SpinUntil([this] { return !Shell().Main().isVisible(); }, kCloseWaitMs));
    program_.reset();
    game_.reset();
    dir_.reset();
}

// Checks the condition before handling events, so one that already holds costs no turn. It is not
// called again after returning true, so it may consume an event.
bool ProgramTest::SpinUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

std::optional<ReceivedKey> ProgramTest::NextGameKey(int timeoutMs) {
    std::optional<ReceivedKey> key;
    SpinUntil(
        [&] {
            // Skips the test's own keys in one go. When the queue runs dry, key is empty, so a
            // time-out returns nothing.
            while ((key = game_->NextKey(0)))
                if (!keysPressedByTest_.contains(key->keycode)) return true;
            return false;
        },
        timeoutMs);
    return key;
}

::testing::AssertionResult ProgramTest::Received(bool press, XKeysym keysym) {
    const char* expected = press ? "KeyPress" : "KeyRelease";
    std::optional<ReceivedKey> key = NextGameKey();
    if (!key) return ::testing::AssertionFailure() << "no " << expected << " arrived";
    if (key->press != press)
        return ::testing::AssertionFailure() << "got the other event than " << expected;
    // One keycode can carry several keysyms, such as z and Z, and a match on any of them counts.
    for (XKeysym carried : game_->KeysymsOn(key->keycode))
        if (carried == keysym) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << expected << " of keycode " << key->keycode << ", which does not carry keysym 0x"
           << std::hex << keysym;
}

::testing::AssertionResult ProgramTest::NothingReceivedFor(int turns) {
    // Counts from here: if 1000 reads were made before, 200 turns end at 1200.
    const long start = Backend().TitleReads();
    if (!SpinUntil([&] { return Backend().TitleReads() - start >= turns; }))
        return ::testing::AssertionFailure() << "the idle turns stopped";
    // A key sent in the last turn may still be travelling. A key left unread before the call fails
    // the check as well.
    if (std::optional<ReceivedKey> key = NextGameKey(kInFlightMs))
        return ::testing::AssertionFailure() << (key->press ? "KeyPress" : "KeyRelease")
                                             << " of keycode " << key->keycode << " arrived";
    return ::testing::AssertionSuccess();
}

void ProgramTest::PressKey(XKeysym keysym, bool down) {
    const int keycode = game_->KeycodeOf(keysym);
    ASSERT_NE(keycode, 0) << "no keycode carries keysym 0x" << std::hex << keysym;
    // Recorded before the event is sent and kept after release, so NextGameKey ignores this
    // keycode for the rest of the test, even if the program sends it.
    keysPressedByTest_.insert(keycode);
    if (down) {
        keysHeldByTest_.insert(keycode);
    } else {
        keysHeldByTest_.erase(keycode);
    }
    game_->PressElsewhere(keycode, down);
}

void ProgramTest::ActivateMainWindow() { ActivateWindow(Shell().Main()); }

void ProgramTest::ActivateWindow(QWidget& window) {
    // As a window manager does on a click: with none, Qt's own request carries
    // a time older than the game window's focus change, and X ignores it.
    game_->Focus(window.winId());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void ProgramTest::FocusGameWindow() {
    game_->Focus();
    // Qt lets a window go inactive a little after it loses the focus.
    ASSERT_TRUE(SpinUntil([this] { return program_->desktop.ActiveWindow() == WindowId::None; }))
        << "the main window stayed active";
    // Drops what arrived so far, so the next check sees only later keys.
    game_->Drain();
}

void ProgramTest::ClickOnePadPerPlayer(int times) {
    ActivateMainWindow();
    auto* box = Shell().Main().findChild<QCheckBox*>("ShiftPad");
    ASSERT_NE(box, nullptr);
    // Each click toggles the box, so an even count leaves it as it was.
    for (int i = 0; i < times; ++i) QTest::mouseClick(box, Qt::LeftButton);
    FocusGameWindow();
}

std::string ProgramTest::ShownCell(int column, int row) {
    auto* grid = Shell().Main().findChild<ui::TextGridView*>("Grid");
    if (grid == nullptr) return "(no grid)";
    return grid->Model().IndexOfCell(column, row).data().toString().toStdString();
}

}  // namespace kelvaro::testing
