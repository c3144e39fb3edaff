#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "platform/KeyReceiverWindow.h"
#include "platform/WakeUpsPolling.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/X11Display.h"
#include "platform/linux/X11Keys.h"
#include "platform/linux/X11Windows.h"
#include "text/Cp932.h"

// After the other headers: Xlib's macros (None, Bool) would clash with them.
#include <X11/Xlib.h>

namespace kelvaro::testing {
namespace {

// Xvfb runs without a window manager: no _NET_ACTIVE_WINDOW unless a test
// sets one, and the focus is wherever the last client put it.
class ForegroundTitleTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server";
        window = std::make_unique<KeyReceiverWindow>();
        ASSERT_TRUE(window->Ok());
        window->SetActiveWindowProperty(0);
        platform = std::make_unique<LinuxPlatform>();
    }
    void TearDown() override {
        if (window) window->SetActiveWindowProperty(0);
    }

    std::string Title(size_t size = 1024) {
        std::string buffer(size, '\x7F');
        size_t length = platform->ForegroundWindowTitle(buffer.data(), size);
        EXPECT_LT(length, size);
        EXPECT_EQ(buffer[length], 0);
        return buffer.substr(0, length);
    }

    std::unique_ptr<KeyReceiverWindow> window;
    std::unique_ptr<LinuxPlatform> platform;
};

TEST_F(ForegroundTitleTest, FocusedWindowsName) {
    window->SetWmName(window->Id(), "Game Window");
    EXPECT_EQ(Title(), "Game Window");
    // The UTF-8 name wins over WM_NAME and arrives in CP932.
    window->SetNetWmName(window->Id(), "ゲーム画面～");
    EXPECT_EQ(Title(), Cp932("ゲーム画面～"));
}

TEST_F(ForegroundTitleTest, FocusWalksUpToTheFirstNamedWindow) {
    window->SetNetWmName(window->Id(), "外側");
    XWindowId child = window->CreateChild();
    window->Focus(child);
    EXPECT_EQ(Title(), Cp932("外側"));
    window->SetWmName(child, "inner");
    EXPECT_EQ(Title(), "inner");
}

TEST_F(ForegroundTitleTest, ActiveWindowPropertyWinsOverTheFocus) {
    KeyReceiverWindow other;
    other.SetWmName(other.Id(), "Other");
    window->SetWmName(window->Id(), "Focused");
    window->Focus();
    window->SetActiveWindowProperty(other.Id());
    EXPECT_EQ(Title(), "Other");
}

TEST_F(ForegroundTitleTest, NoTitleReadsEmpty) {
    EXPECT_EQ(Title(), "");  // focused, but no name anywhere up the tree
    window->SetWmName(window->Id(), "Named");
    window->FocusPointerRoot();
    EXPECT_EQ(Title(), "");
    // An active window that has gone away.
    window->SetActiveWindowProperty(window->CreateChild() + 1000);
    EXPECT_EQ(Title(), "");
}

TEST_F(ForegroundTitleTest, NameHoldingSeveralTextsGivesTheFirst) {
    // Name properties separate the texts of a list with zero bytes; the
    // title, a zero-terminated text, ends at the first, and so does its length.
    window->SetNetWmName(window->Id(), std::string("Game\0Other", 10));
    EXPECT_EQ(Title(), "Game");
    window->SetNetWmName(window->Id(), std::string("\0Game", 5));
    EXPECT_EQ(Title(), "");
}

TEST_F(ForegroundTitleTest, TitleCp932CannotHoldReadsEmpty) {
    window->SetWmName(window->Id(), "Caf\xE9");  // Latin-1; CP932 has no e-acute
    EXPECT_EQ(Title(), "");
    window->SetWmName(window->Id(), "90\xB0");  // but it has the degree sign
    EXPECT_EQ(Title(), "90\x81\x8B");
    window->SetNetWmName(window->Id(), "Game \xF0\x9F\x8E\xAE");  // a game pad emoji
    EXPECT_EQ(Title(), "");
    window->SetNetWmName(window->Id(), "bad \xFF utf-8");
    EXPECT_EQ(Title(), "");
}

TEST_F(ForegroundTitleTest, LongTitleIsCutOnACharacterBoundary) {
    std::string name;
    for (int i = 0; i < 2000; ++i) name += "あ";  // 6000 UTF-8 bytes, 4000 CP932 bytes
    window->SetNetWmName(window->Id(), name);
    std::string cp932 = Cp932(name);
    EXPECT_EQ(Title(1024), cp932.substr(0, 1022));
    EXPECT_EQ(Title(4), cp932.substr(0, 2));
    EXPECT_EQ(Title(2), "");
    EXPECT_EQ(Title(1), "");

    window->SetNetWmName(window->Id(), "a" + name);
    EXPECT_EQ(Title(1024), "a" + cp932.substr(0, 1022));
    char untouched = 'x';
    EXPECT_EQ(platform->ForegroundWindowTitle(&untouched, 0), 0u);
    EXPECT_EQ(untouched, 'x');
}

// A window manager keeps _NET_ACTIVE_WINDOW: the title is read once and kept
// until the server reports a change. The backend's pieces sit on a connection
// of the test's own, so a test can see what is sent and, with a round trip,
// bring in the server's notices of the changes made so far.
class ManagedTitleTest : public ForegroundTitleTest {
protected:
    void SetUp() override {
        ForegroundTitleTest::SetUp();
        if (IsSkipped()) return;
        window->SetNetWmName(window->Id(), "Game");
        window->SetActiveWindowProperty(window->Id());
    }

    std::string Read() {
        char buffer[64];
        size_t length = windows.ForegroundTitle(buffer, sizeof buffer);
        return std::string(buffer, length);
    }
    std::string ReadAfterNotices() {
        XSync(display.Get(), False);
        return Read();
    }
    // Without a round trip of our own, as in the program: the loop takes in
    // the notice as it arrives, for at most two seconds.
    std::string PlatformTitleBecomes(const std::string& expected) {
        std::string title;
        for (int i = 0; i < 200 && (title = Title()) != expected; ++i) {
            Readable(platform->WakeUpSources().Descriptors(), 10);
            DrainReadable(platform->WakeUpSources());
        }
        return title;
    }

    linux_backend::X11Display display{nullptr};
    linux_backend::X11Windows windows{display};
};

TEST_F(ManagedTitleTest, KeptTitleAsksTheServerNothing) {
    EXPECT_EQ(Read(), "Game");
    unsigned long next = XNextRequest(display.Get());
    EXPECT_EQ(Read(), "Game");
    EXPECT_EQ(Read(), "Game");
    EXPECT_EQ(XNextRequest(display.Get()), next);
}

TEST_F(ManagedTitleTest, NameChangesAreSeen) {
    KeyReceiverWindow other;
    other.SetWmName(other.Id(), "Plain");
    window->SetActiveWindowProperty(other.Id());
    EXPECT_EQ(ReadAfterNotices(), "Plain");
    other.SetWmName(other.Id(), "Plain 2");
    EXPECT_EQ(ReadAfterNotices(), "Plain 2");
    other.SetNetWmName(other.Id(), "ゲーム");
    EXPECT_EQ(ReadAfterNotices(), Cp932("ゲーム"));

    EXPECT_EQ(Title(), Cp932("ゲーム"));  // the fixture's backend, first asked now
    other.SetNetWmName(other.Id(), "ゲーム 2");
    EXPECT_EQ(PlatformTitleBecomes(Cp932("ゲーム 2")), Cp932("ゲーム 2"));
}

TEST_F(ManagedTitleTest, ActiveWindowChangesAreSeen) {
    KeyReceiverWindow other;
    other.SetWmName(other.Id(), "Other");
    window->Focus();
    EXPECT_EQ(Read(), "Game");
    window->SetActiveWindowProperty(other.Id());
    EXPECT_EQ(ReadAfterNotices(), "Other");
    // The window left behind is no longer followed.
    window->SetNetWmName(window->Id(), "Game 2");
    EXPECT_EQ(ReadAfterNotices(), "Other");
    window->SetActiveWindowProperty(window->Id());
    EXPECT_EQ(ReadAfterNotices(), "Game 2");

    // Without _NET_ACTIVE_WINDOW the focus decides, and its moves send no notice.
    window->SetActiveWindowProperty(0);
    EXPECT_EQ(ReadAfterNotices(), "Game 2");
    window->Focus(other.Id());
    EXPECT_EQ(Read(), "Other");
    window->Focus();
    EXPECT_EQ(Read(), "Game 2");

    window->SetActiveWindowProperty(other.Id());
    EXPECT_EQ(Title(), "Other");  // the fixture's backend, first asked now
    window->SetActiveWindowProperty(window->Id());
    EXPECT_EQ(PlatformTitleBecomes("Game 2"), "Game 2");
}

// Under XWayland the window manager names no X window while a Wayland window
// is in front: the title is empty whatever X window has the focus, and kept
// until the property changes, so nothing needs polling.
TEST_F(ManagedTitleTest, NoActiveXWindowReadsEmptyAndWaitsForTheNotice) {
    window->Focus();
    EXPECT_EQ(Read(), "Game");
    window->SetNoActiveWindow();
    EXPECT_EQ(ReadAfterNotices(), "");
    EXPECT_FALSE(windows.TakeUnwatchedRead());
    const unsigned long next = XNextRequest(display.Get());
    EXPECT_EQ(Read(), "");
    EXPECT_EQ(XNextRequest(display.Get()), next);
    window->SetActiveWindowProperty(window->Id());
    EXPECT_EQ(ReadAfterNotices(), "Game");
}

TEST_F(ManagedTitleTest, ClosedActiveWindowReadsEmpty) {
    auto other = std::make_unique<KeyReceiverWindow>();
    other->SetWmName(other->Id(), "Closing");
    window->SetActiveWindowProperty(other->Id());
    EXPECT_EQ(ReadAfterNotices(), "Closing");
    other.reset();  // _NET_ACTIVE_WINDOW still names it
    EXPECT_EQ(ReadAfterNotices(), "");
    EXPECT_EQ(ReadAfterNotices(), "");

    // A new client's window may take the closed one's id: it is followed too.
    KeyReceiverWindow next;
    next.SetWmName(next.Id(), "Next");
    window->SetActiveWindowProperty(next.Id());
    EXPECT_EQ(ReadAfterNotices(), "Next");
    next.SetWmName(next.Id(), "Next 2");
    EXPECT_EQ(ReadAfterNotices(), "Next 2");
}

TEST_F(ManagedTitleTest, KeyRequestsKeepTheNoticesForTheTitle) {
    // Both read events on the same connection; the key side drops what it
    // takes in, but only after the title side has seen it.
    linux_backend::X11Keys keys(display);
    EXPECT_EQ(Read(), "Game");
    window->SetNetWmName(window->Id(), "Renamed");
    // A key the layout lacks waits there for its keycode's change: a round
    // trip that takes in the notice.
    const KeyEvent f13[] = {{0x7C, 0, 0}, {0x7C, 0, kKeyEventKeyUp}};
    keys.Send(f13, 2);
    EXPECT_EQ(Read(), "Renamed");
}

}  // namespace
}  // namespace kelvaro::testing
