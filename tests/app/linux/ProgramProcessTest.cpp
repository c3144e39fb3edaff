// The program as its own process, seen from outside: how it ends, what it
// writes to its folder, and what it shows on the X server.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "app/linux/ProgramProcess.h"
#include "fakes/FakePlatform.h"
#include "platform/Unprivileged.h"

// After the other headers: Xlib's macros (None, Bool) would clash with them.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace kelvaro::testing {
namespace {

namespace fs = std::filesystem;

// Window titles, UTF-8 as X holds them.
constexpr const char* kMainCaption = "Kelvaro　ver1.0";
constexpr const char* kApplicationTitle = "Kelvaro";
constexpr const char* kErrorCaption = "エラー";

// A game file that ends after its counts (two players, two buttons): the
// program loads it and saves it back whole, 338 lines.
constexpr const char* kShortGame = "\r\n1\r\n9\r\n20\r\n2\r\n2\r\n0\r\n";
constexpr size_t kSavedLines = 338;

// A change to the game as a player makes one: F1 gives player 1 the first
// type (the game has no window title, so the switch keys work wherever the
// keyboard is). Only a game that changed is saved.
void PressSwitchKey(const std::string& display) {
    Display* x = XOpenDisplay(display.c_str());
    ASSERT_NE(x, nullptr);
    const KeyCode f1 = XKeysymToKeycode(x, XK_F1);
    XTestFakeKeyEvent(x, f1, True, CurrentTime);
    XSync(x, False);
    // Held while the program's turn, woken by the key, reads it.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    XTestFakeKeyEvent(x, f1, False, CurrentTime);
    XSync(x, False);
    XCloseDisplay(x);
}

size_t LineCount(const std::string& bytes) {
    size_t lines = 0;
    for (size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    return lines;
}

// Everything in a folder: names, contents and permission bits.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        struct stat st;
        lstat(entry.path().c_str(), &st);
        files[entry.path().filename()] =
            std::to_string(st.st_mode) + ":" + ReadWholeFile(entry.path());
    }
    return files;
}

class ProgramProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') GTEST_SKIP() << "needs an X server";
        display_ = display;
        finder_ = std::make_unique<WindowFinder>(display_);
        ASSERT_TRUE(finder_->Ok());
    }

    // A folder for one run of the program, holding the game "g" and a
    // "config.dat" that selects it.
    std::string GameFolder(const std::string& name, bool unprivileged = false) {
        const std::string folder = dir_.Path() + "/" + name;
        fs::create_directory(folder);
        WriteWholeFile(folder + "/g.gmp", kShortGame);
        WriteWholeFile(folder + "/config.dat", "g");
        if (unprivileged) {
            HandFolderToUnprivileged(dir_.Path());
            for (const auto& entry : fs::recursive_directory_iterator(folder))
                HandFolderToUnprivileged(entry.path());
            HandFolderToUnprivileged(folder);
        }
        return folder;
    }

    // Starts the program and waits until its first idle turn has read `read`.
    std::unique_ptr<ProgramProcess> Start(const std::string& folder, bool unprivileged = false,
                                          const std::string& read = "g.gmp") {
        ReadWatch watch(folder);
        auto program = std::make_unique<ProgramProcess>(folder, display_, unprivileged);
        EXPECT_NE(finder_->WaitFor(program->Pid(), kMainCaption), 0u) << program->Output();
        if (!read.empty()) {
            EXPECT_TRUE(watch.WaitFor(read)) << program->Output();
        }
        return program;
    }

    TempDir dir_;
    std::string display_;
    std::unique_ptr<WindowFinder> finder_;
};

TEST_F(ProgramProcessTest, EveryRequestToEndSavesTheGameAndTheLastGame) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(strsignal(signal));
        const std::string folder = GameFolder(std::to_string(signal));
        auto program = Start(folder);
        PressSwitchKey(display_);
        WriteWholeFile(folder + "/config.dat", "");
        program->Signal(signal);
        EXPECT_EQ(program->WaitForExit(), 0) << program->Output();
        EXPECT_EQ(LineCount(ReadWholeFile(folder + "/g.gmp")), kSavedLines);
        EXPECT_EQ(ReadWholeFile(folder + "/config.dat"), "g");
    }
}

TEST_F(ProgramProcessTest, TheFilesAreSavedWhenTheXServerDies) {
    PrivateXServer server;
    ASSERT_TRUE(server.Ok());
    const std::string folder = GameFolder("x");
    ReadWatch watch(folder);
    ProgramProcess program(folder, server.Display());
    {
        // Gone before the server goes: Xlib ends a client whose server dies.
        WindowFinder finder(server.Display());
        ASSERT_NE(finder.WaitFor(program.Pid(), kMainCaption), 0u) << program.Output();
    }
    ASSERT_TRUE(watch.WaitFor("g.gmp")) << program.Output();
    PressSwitchKey(server.Display());
    WriteWholeFile(folder + "/config.dat", "");

    server.Kill();
    EXPECT_TRUE(program.WaitForExit().has_value()) << program.Output();
    EXPECT_EQ(LineCount(ReadWholeFile(folder + "/g.gmp")), kSavedLines) << program.Output();
    EXPECT_EQ(ReadWholeFile(folder + "/config.dat"), "g");
}

TEST_F(ProgramProcessTest, ASecondInstanceInTheSameFolderSaysSoAndWritesNothing) {
    const std::string folder = GameFolder("shared");
    auto first = Start(folder);
    const auto before = Snapshot(folder);

    ProgramProcess second(folder, display_);
    const XWindowId box = finder_->WaitFor(second.Pid(), kApplicationTitle);
    ASSERT_NE(box, 0u) << second.Output();
    EXPECT_EQ(finder_->Find(second.Pid(), kMainCaption), 0u);
    finder_->Close(box);
    EXPECT_EQ(second.WaitForExit(), 1) << second.Output();
    EXPECT_EQ(Snapshot(folder), before);

    // The first one goes on, and a third starts once it has gone.
    first->Signal(SIGTERM);
    EXPECT_EQ(first->WaitForExit(), 0);
    auto third = Start(folder);
    third->Signal(SIGTERM);
    EXPECT_EQ(third->WaitForExit(), 0);
}

TEST_F(ProgramProcessTest, ASymbolicLinkToAGameIsSavedThroughAndStaysALink) {
    const std::string folder = GameFolder("link");
    fs::create_directory(dir_.Path() + "/elsewhere");
    fs::rename(folder + "/g.gmp", dir_.Path() + "/elsewhere/real.gmp");
    fs::create_symlink("../elsewhere/real.gmp", folder + "/g.gmp");

    auto program = Start(folder, false, "");
    PressSwitchKey(display_);
    program->Signal(SIGTERM);
    EXPECT_EQ(program->WaitForExit(), 0) << program->Output();
    EXPECT_TRUE(fs::is_symlink(folder + "/g.gmp"));
    EXPECT_EQ(LineCount(ReadWholeFile(dir_.Path() + "/elsewhere/real.gmp")), kSavedLines);
    EXPECT_EQ(ReadWholeFile(folder + "/config.dat"), "g");
}

// As an ordinary user: root may write a read-only file.
TEST_F(ProgramProcessTest, AReadOnlyGameIsNotReplaced) {
    const std::string folder = GameFolder("read-only", true);
    ASSERT_EQ(chmod((folder + "/g.gmp").c_str(), 0444), 0);
    auto program = Start(folder, true);
    PressSwitchKey(display_);
    program->Signal(SIGTERM);
    // The failed save is told; the box's close lets the program end.
    const XWindowId box = finder_->WaitFor(program->Pid(), kErrorCaption);
    EXPECT_NE(box, 0u) << program->Output();
    if (box != 0) finder_->Close(box);
    EXPECT_EQ(program->WaitForExit(), 0) << program->Output();
    EXPECT_EQ(ReadWholeFile(folder + "/g.gmp"), kShortGame);
    EXPECT_EQ(fs::status(folder + "/g.gmp").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// As an ordinary user: root may read a file of mode 000.
TEST_F(ProgramProcessTest, AnUnreadableGameIsToldAndNeverSavedOver) {
    const std::string folder = GameFolder("unreadable", true);
    const std::string game = folder + "/g.gmp";
    ASSERT_EQ(chmod(game.c_str(), 0), 0);
    ProgramProcess program(folder, display_, true);
    const XWindowId box = finder_->WaitFor(program.Pid(), kErrorCaption);
    EXPECT_NE(box, 0u) << program.Output();
    if (box != 0) finder_->Close(box);
    program.Signal(SIGTERM);
    EXPECT_EQ(program.WaitForExit(), 0) << program.Output();
    ASSERT_EQ(chmod(game.c_str(), 0644), 0);
    EXPECT_EQ(ReadWholeFile(game), kShortGame);
    EXPECT_EQ(ReadWholeFile(folder + "/config.dat"), "g");
}

}  // namespace
}  // namespace kelvaro::testing
