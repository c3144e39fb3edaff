// The shell around the windows: idle turns in dialogs and around boxes,
// exceptions shown in the "Kelvaro" box, and the one way the program ends.

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <stdexcept>

#include "ShellFixture.h"

namespace kelvaro::testing {
namespace {

using ShellBehaviourTest = ShellTest;

TEST_F(ShellBehaviourTest, IdleTurnsGoOnInsideDialogsAndStopWhileABoxIsOpen) {
    Start();
    WhenModal([&](QWidget& dialog) {
        EXPECT_TRUE(SpinUntil([&] { return desktop.ActiveWindow() == WindowId::Settings; }));
        const int before = platform.keyStateCalls;
        EXPECT_TRUE(SpinUntil([&] { return platform.keyStateCalls > before; }));
        Control<QPushButton>(dialog, "Cansel").click();
    });
    Control<QPushButton>(shell.Main(), "SetGame").click();

    WhenModal([&](QWidget& box) {
        const int before = platform.keyStateCalls;
        Spin(100);
        EXPECT_EQ(platform.keyStateCalls, before);
        box.close();
    });
    Control<QPushButton>(shell.Main(), "DelGame").click();
    // The box's owner is active again and the turns go on.
    EXPECT_TRUE(SpinUntil([&] { return desktop.ActiveWindow() == WindowId::Main; }));
    const int after = platform.keyStateCalls;
    EXPECT_TRUE(SpinUntil([&] { return platform.keyStateCalls > after; }));
}

TEST_F(ShellBehaviourTest, AnExceptionInAHandlerOrATurnIsShownAndTheLoopGoesOn) {
    Start();
    platform.throwOnCopy = true;
    WhenModal([&](QWidget& dialog) {
        AnswerBox("OK");
        Control<QPushButton>(dialog, "Button1").click();
    });
    Control<QPushButton>(shell.Main(), "CopyGame").click();

    AnswerBox("OK");
    platform.throwOnKeyStateCall = platform.keyStateCalls + 10;
    EXPECT_TRUE(SpinUntil([&] { return boxes.size() == 2; }));

    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, QString("Kelvaro"));
    EXPECT_EQ(boxes[0].text, QString("copy exploded"));
    EXPECT_EQ(boxes[1].caption, QString("Kelvaro"));
    EXPECT_EQ(boxes[1].text, QString("key state exploded"));
    const int after = platform.keyStateCalls;
    EXPECT_TRUE(SpinUntil([&] { return platform.keyStateCalls > after; }));
    EXPECT_TRUE(shell.Main().isVisible());
}

// An object whose event handler fails, as a widget's might.
class FailingObject : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw std::runtime_error("event exploded");
        return QObject::event(event);
    }
};

TEST_F(ShellBehaviourTest, AnExceptionThatReachesTheEventLoopIsShown) {
    Start();
    FailingObject failing;
    AnswerBox("OK");
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    EXPECT_TRUE(SpinUntil([&] { return !boxes.empty(); }));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, QString("Kelvaro"));
    EXPECT_EQ(boxes[0].text, QString("event exploded"));
}

TEST_F(ShellBehaviourTest, SigtermClosesTheWayTheCloseBoxDoes) {
    Start();
    std::raise(SIGTERM);
    EXPECT_TRUE(SpinUntil([&] { return !shell.Main().isVisible(); }));
    EXPECT_EQ(ReadWholeFile("config.dat"), Cp932("新規ゲーム"));
}

TEST_F(ShellBehaviourTest, SigintInADialogCancelsItBeforeClosing) {
    Start();
    WhenModal([&](QWidget&) {
        // An unconfirmed new game, which a cancel throws away.
        std::raise(SIGINT);
    });
    Control<QPushButton>(shell.Main(), "AddGame").click();
    EXPECT_TRUE(SpinUntil([&] { return !shell.Main().isVisible(); }));
    EXPECT_FALSE(shell.SettingsWindow().isVisible());
    EXPECT_FALSE(platform.FileExists(".gmp"));
    EXPECT_EQ(ReadWholeFile("config.dat"), Cp932("新規ゲーム"));
}

// main shows an exception that escaped the event loop after the windows are
// gone; the box must not be owned by one of them.
TEST(ShellLifetimeTest, AnExceptionShownAfterTheWindowsAreGoneHasNoOwner) {
    TempDir dir;
    ui::QtProgramWindows desktop;
    {
        FakePlatform platform;
        ui::Shell shell(desktop, platform, nullptr);
    }
    bool shown = false;
    QWidget* owner = nullptr;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr) return;
        shown = true;
        owner = box->parentWidget();
        box->close();
    });
    answer.start(10);
    desktop.ShowException("late");
    EXPECT_TRUE(shown);
    EXPECT_EQ(owner, nullptr);
}

}  // namespace
}  // namespace kelvaro::testing
