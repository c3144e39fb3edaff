#include "ui/qt/Shell.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace kelvaro::ui {

namespace {
// How soon a close waits again for dialogs and boxes to unwind.
constexpr int kCloseRetryMs = 10;
}  // namespace

Shell::Shell(QtProgramWindows& windows, Platform& platform, NativeKeyMap nativeKeys,
             WakeUps* wakeUps)
    : windows_(windows),
      program_(platform, windows_),
      mainWindow_(program_.MainWindow(), windows_),
      settingsDialog_(program_.SettingsDialog(), windows_, nativeKeys, &mainWindow_),
      nameDialog_(program_.NameDialog(), windows_, &mainWindow_),
      idle_(program_, windows_, wakeUps, seldom_, [this] { RefreshWindows(); }) {
    windows_.SetWindows(&mainWindow_, &settingsDialog_, &nameDialog_);
    windows_.SetDialogs([this] { return settingsDialog_.RunModal(); },
                        [this] { return nameDialog_.RunModal(); });
    mainWindow_.installEventFilter(this);
    connect(&signals_, &TerminationSignals::Received, this, &Shell::RequestClose);
#if QT_CONFIG(sessionmanager)
    connect(qApp, &QGuiApplication::commitDataRequest, this, &Shell::RequestClose);
#endif
    connect(qApp, &QCoreApplication::aboutToQuit, this,
            [this] { windows_.Run([this] { program_.Close(); }); });
}

Shell::~Shell() {
    windows_.SetDialogs(nullptr, nullptr);
    windows_.SetWindows(nullptr, nullptr, nullptr);
}

void Shell::Start() {
    mainWindow_.show();
    started_ = true;
    idle_.Start();
    exitSave_.emplace([this] { SaveOnExit(); });
}

void Shell::RequestClose() {
    // A bounded sweep: each close ends one dialog or box.
    for (int i = 0; i < 8; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) break;
        modal->close();
    }
    // Closing saves, so it waits until the first idle turn has loaded a game
    // and until every dialog's and box's own loop has returned.
    if ((started_ && !program_.StartupDone()) || windows_.DialogsOpen() > 0 ||
        windows_.BoxesOpen() > 0) {
        QTimer::singleShot(kCloseRetryMs, this, &Shell::RequestClose);
        return;
    }
    mainWindow_.close();
}

bool Shell::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &mainWindow_ && event->type() == QEvent::Close)
        windows_.Run([this] { program_.Close(); });
    return QObject::eventFilter(watched, event);
}

void Shell::SaveOnExit() {
    // Before the first idle turn no game is loaded: there is nothing to save.
    if (program_.Closed() || !program_.StartupDone()) return;
    // A dialog's edits are unconfirmed; the game was saved as the dialog opened.
    // No window is left to tell a failure in.
    if (!program_.CloseOnLostDisplay(windows_.DialogsOpen() > 0))
        std::fputs("kelvaro: the display went away and a file could not be saved\n", stderr);
}

void Shell::RefreshWindows() {
    mainWindow_.Refresh();
    settingsDialog_.Refresh();
}

}  // namespace kelvaro::ui
