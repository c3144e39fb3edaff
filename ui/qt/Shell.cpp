#include "ui/qt/Shell.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace kelvaro::ui {

namespace {
// How soon a close waits again for dialogs and boxes to unwind.
constexpr int kCloseRetryMs = 10;
}  // namespace

Shell::Shell(QtDesktop& desktop, Platform& platform, NativeKeyMap nativeKeys, WakeUps* wakeUps)
    : desktop_(desktop),
      keyNames_(platform),
      pads_(platform),
      settingsModel_(platform, *this, keyNames_, record_),
      nameDialogModel_(platform, *this),
      model_(platform, *this, keyNames_, pads_, record_, settingsModel_, nameDialogModel_),
      mainWindow_(model_, desktop_),
      settingsDialog_(settingsModel_, desktop_, nativeKeys, &mainWindow_),
      nameDialog_(nameDialogModel_, desktop_, &mainWindow_),
      idle_(model_, desktop_, wakeUps, [this] { RefreshWindows(); }) {
    desktop_.SetWindows(&mainWindow_, &settingsDialog_, &nameDialog_);
    connect(&signals_, &TerminationSignals::Received, this, &Shell::RequestClose);
#if QT_CONFIG(sessionmanager)
    connect(qApp, &QGuiApplication::commitDataRequest, this, &Shell::RequestClose);
#endif
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { mainWindow_.RunCloseOnce(); });
}

Shell::~Shell() { desktop_.SetWindows(nullptr, nullptr, nullptr); }

void Shell::Start() {
    mainWindow_.show();
    mainWindow_.activateWindow();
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
    if ((started_ && !model_.StartupDone()) || dialogsOpen_ > 0 || desktop_.BoxesOpen() > 0) {
        QTimer::singleShot(kCloseRetryMs, this, &Shell::RequestClose);
        return;
    }
    mainWindow_.close();
}

WindowId Shell::ActiveWindow() { return desktop_.ActiveWindow(); }

MessageAnswer Shell::ShowMessage(WindowId owner, const std::string& text,
                                 const std::string& caption, MessageButtons buttons) {
    return desktop_.ShowMessage(owner, text, caption, buttons);
}

bool Shell::ShowSettingsDialog() { return RunDialog(settingsDialog_); }

bool Shell::ShowNameDialog() { return RunDialog(nameDialog_); }

template <class Dialog>
bool Shell::RunDialog(Dialog& dialog) {
    ++dialogsOpen_;
    const bool ok = dialog.RunModal();
    --dialogsOpen_;
    // As on Windows, the main window is active again once its dialog ends.
    if (mainWindow_.isVisible()) mainWindow_.activateWindow();
    return ok;
}

void Shell::SaveOnExit() {
    // Before the first idle turn no game is loaded: there is nothing to save.
    if (mainWindow_.CloseRan() || !model_.StartupDone()) return;
    // A dialog's edits are unconfirmed; the game was saved as the dialog opened.
    // No window is left to tell a failure in.
    if (!model_.SaveOnLostDisplay(dialogsOpen_ == 0))
        std::fputs("kelvaro: the display went away and a file could not be saved\n", stderr);
}

void Shell::RefreshWindows() {
    mainWindow_.Refresh();
    settingsDialog_.Refresh();
}

}  // namespace kelvaro::ui
