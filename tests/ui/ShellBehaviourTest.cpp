// The shell around the windows: idle turns in dialogs and around boxes,
// exceptions shown in the "Kelvaro" box, and the one way the program ends.

#include <QPushButton>
#include <QTest>
#include <csignal>

#include "ShellFixture.h"

namespace kelvaro::testing {
namespace {

using ShellBehaviourTest = ShellTest;

TEST_F(ShellBehaviourTest, IdleTurnsGoOnInsideDialogsAndStopWhileABoxIsOpen) {
    Start();
    WhenModal([&](QWidget& dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(desktop.ActiveWindow(), WindowId::Settings);
        const int before = platform.keyStateCalls;
        Spin();
        EXPECT_GT(platform.keyStateCalls, before);
        Control<QPushButton>(dialog, "Cansel").click();
    });
    Control<QPushButton>(shell.MainWindow(), "SetGame").click();

    WhenModal([&](QWidget& box) {
        const int before = platform.keyStateCalls;
        Spin(100);
        EXPECT_EQ(platform.keyStateCalls, before);
        box.close();
    });
    Control<QPushButton>(shell.MainWindow(), "DelGame").click();
    // The box's owner is active again and the turns go on.
    Spin();
    EXPECT_EQ(desktop.ActiveWindow(), WindowId::Main);
    const int after = platform.keyStateCalls;
    Spin();
    EXPECT_GT(platform.keyStateCalls, after);
}

TEST_F(ShellBehaviourTest, AnExceptionInAHandlerOrATurnIsShownAndTheLoopGoesOn) {
    Start();
    platform.throwOnCopy = true;
    WhenModal([&](QWidget& dialog) {
        AnswerBox("OK");
        Control<QPushButton>(dialog, "Button1").click();
    });
    Control<QPushButton>(shell.MainWindow(), "CopyGame").click();

    AnswerBox("OK");
    platform.throwOnKeyStateCall = platform.keyStateCalls + 10;
    Spin(200);

    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, QString("Kelvaro"));
    EXPECT_EQ(boxes[0].text, QString("copy exploded"));
    EXPECT_EQ(boxes[1].caption, QString("Kelvaro"));
    EXPECT_EQ(boxes[1].text, QString("key state exploded"));
    const int after = platform.keyStateCalls;
    Spin();
    EXPECT_GT(platform.keyStateCalls, after);
    EXPECT_TRUE(shell.MainWindow().isVisible());
}

TEST_F(ShellBehaviourTest, SigtermClosesTheWayTheCloseBoxDoes) {
    Start();
    std::raise(SIGTERM);
    Spin();
    EXPECT_FALSE(shell.MainWindow().isVisible());
    EXPECT_EQ(ReadWholeFile("config.dat"), Cp932("新規ゲーム"));
}

TEST_F(ShellBehaviourTest, SigintInADialogCancelsItBeforeClosing) {
    Start();
    WhenModal([&](QWidget&) {
        // An unconfirmed new game, which a cancel throws away.
        std::raise(SIGINT);
    });
    Control<QPushButton>(shell.MainWindow(), "AddGame").click();
    Spin(100);
    EXPECT_FALSE(shell.GameForm().isVisible());
    EXPECT_FALSE(shell.MainWindow().isVisible());
    EXPECT_FALSE(platform.FileExists(".gmp"));
    EXPECT_EQ(ReadWholeFile("config.dat"), Cp932("新規ゲーム"));
}

}  // namespace
}  // namespace kelvaro::testing
