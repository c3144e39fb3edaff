/*
 * Drives the shell's real windows by running the event loop in short waits and sending key and
 * mouse events straight to widgets. A modal dialog blocks the call that opened it, so WhenModal
 * leaves a timer behind that finds the dialog from inside its loop and runs the given action
 * there; AnswerBox builds on it and records the boxes it answers. The constructor routes
 * exceptions from the application object to this test's windows, and the destructor undoes that
 * and closes what is still open.
 */
#include "ShellFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "ui/qt/Application.h"
#include "ui/qt/QtText.h"

namespace kelvaro::testing {

namespace {
constexpr int kModalWaitMs = 5000;
}

bool ThrowingPlatform::CopyFile(const std::string& from, const std::string& to) {
    if (throwOnCopy) throw std::runtime_error("copy exploded");
    return FakePlatform::CopyFile(from, to);
}

bool ThrowingPlatform::KeyDown(int virtualKey) {
    // The count moves on before the throw, so the next call goes through. A value of 10 throws at
    // the eleventh call, and the default -1 matches none.
    if (keyStateCalls++ == throwOnKeyStateCall) throw std::runtime_error("key state exploded");
    return FakePlatform::KeyDown(virtualKey);
}

ShellTest::ShellTest() {
    static_cast<ui::Application*>(qApp)->SetExceptionReporter(
        [this](const char* what) { desktop.ShowException(what); });
}

ShellTest::~ShellTest() {
    // The reporter captures this fixture, which is about to go, while the application object lives
    // on.
    static_cast<ui::Application*>(qApp)->SetExceptionReporter(nullptr);
    // A test that failed inside a dialog leaves it open: end it.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        Spin(10);
    }
}

void ShellTest::Start() {
    shell.Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shell.Main()));
    Spin();
}

void ShellTest::Spin(int milliseconds) { QTest::qWait(milliseconds); }

bool ShellTest::SpinUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > kModalWaitMs) return false;
        QTest::qWait(5);
    }
    return true;
}

void ShellTest::WhenModal(std::function<void(QWidget&)> act) {
    auto* poll = new QTimer(qApp);
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, waited, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool timedOut = waited->elapsed() > kModalWaitMs;
        if ((modal == nullptr || !modal->isVisible()) && !timedOut) return;
        // Stopped before `act` runs, because `act` may run the event loop itself; another tick
        // would then call `act` again and read `waited` after its deletion.
        poll->stop();
        poll->deleteLater();
        delete waited;
        if (modal == nullptr) {
            ADD_FAILURE() << "no dialog or box showed";
            return;
        }
        // After a time-out this can still be a modal widget that exists but is not visible.
        act(*modal);
    });
    poll->start(10);
}

void ShellTest::AnswerBox(const QString& button, const QString& picture) {
    // Captured by value, since AnswerBox returns before the box shows.
    WhenModal([this, button, picture](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (box == nullptr) {
            ADD_FAILURE() << "expected a box, got " << modal.objectName().toStdString();
            modal.close();
            return;
        }
        boxes.push_back({box->windowTitle(), box->text()});
        if (!picture.isEmpty()) SavePicture(*box, picture);
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == button) {
                b->click();
                return;
            }
        }
        box->close();
        ADD_FAILURE() << "the box has no button " << button.toStdString();
    });
}

void ShellTest::ClickCell(ui::TextGridView& grid, int column, int row, Qt::MouseButton button) {
    const QModelIndex index = grid.Model().IndexOfCell(column, row);
    ASSERT_TRUE(index.isValid()) << column << "," << row;
    // Scrolled first, because visualRect depends on the scroll position.
    grid.scrollTo(index);
    QTest::mouseClick(grid.viewport(), button, Qt::NoModifier, grid.visualRect(index).center());
}

void ShellTest::Type(QWidget& widget, const QString& text) {
    QWidget* target = &widget;
    // Whole code points, so that a character outside the BMP, such as 😀, arrives as one key press
    // and not as two surrogate halves.
    for (char32_t codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        const Qt::Key key = codePoint == '\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, target, key, character, Qt::NoModifier);
        // The first key may have opened an editor inside it, which takes the rest.
        QWidget* focus = QApplication::focusWidget();
        if (focus != nullptr && widget.isAncestorOf(focus)) target = focus;
        QTest::sendKeyEvent(QTest::Release, target, key, character, Qt::NoModifier);
    }
}

void ShellTest::SavePicture(QWidget& window, const QString& name) {
    const QString folder = QStringLiteral(KELVARO_UI_PICTURES);
    QDir().mkpath(folder);
    EXPECT_TRUE(window.grab().save(folder + "/" + name + ".png"));
}

QString ShellTest::Text(const std::string& cp932) { return ui::FromCp932(cp932); }

}  // namespace kelvaro::testing
