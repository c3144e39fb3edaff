#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Cp932.h"
#include "platform/KeyReceiverWindow.h"
#include "platform/TestLinuxPlatform.h"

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
        platform = std::make_unique<TestLinuxPlatform>();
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
    std::unique_ptr<TestLinuxPlatform> platform;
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

}  // namespace
}  // namespace kelvaro::testing
