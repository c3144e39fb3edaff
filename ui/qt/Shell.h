#pragma once

// The program on Qt: its logic on a platform, the three windows over it, the
// idle turns, and the ways the program ends, each taking the logic's one
// close. Used by `kelvaro` and by the window tests alike.

#include <QObject>
#include <optional>

#include "game/Program.h"
#include "platform/WakeUps.h"
#include "ui/qt/ExitSave.h"
#include "ui/qt/IdleLoop.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/NameDialog.h"
#include "ui/qt/QtKeyToVirtualKey.h"
#include "ui/qt/QtProgramWindows.h"
#include "ui/qt/SeldomDescriptors.h"
#include "ui/qt/SettingsDialog.h"
#include "ui/qt/TerminationSignals.h"

namespace kelvaro::ui {

class Shell : public QObject {
    Q_OBJECT

public:
    // Creates the windows in their order: the main window, the settings
    // dialog, the name dialog. The logic reaches the system through
    // `platform` and these windows through `windows`. `wakeUps` tells the
    // idle loop when a turn may find something new; nullptr polls every
    // millisecond.
    Shell(QtProgramWindows& windows, Platform& platform, NativeKeyMap nativeKeys,
          WakeUps* wakeUps = nullptr);
    // `windows` outlives the windows: it must not own a box by one of them.
    ~Shell() override;

    // Shows the main window and starts the idle turns.
    void Start();
    // Ends the program the normal way: open dialogs and boxes end as if
    // cancelled, so the command that opened them finishes first; then the
    // main window closes, which saves the game and writes "config.dat".
    void RequestClose();

    MainWindow& Main() { return mainWindow_; }
    SettingsDialog& SettingsWindow() { return settingsDialog_; }
    NameDialog& NameWindow() { return nameDialog_; }
    Program& Logic() { return program_; }
    QtProgramWindows& Windows() { return windows_; }

protected:
    // The main window's close is the program's close.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RefreshWindows();
    // Run by an exit() that came before the normal close: the X server is gone.
    void SaveOnExit();

    QtProgramWindows& windows_;
    // Before what it watches for, so that it goes after them.
    SeldomDescriptors seldom_;
    Program program_;
    // The dialogs are the main window's children, declared after it so that
    // they are destroyed first.
    MainWindow mainWindow_;
    SettingsDialog settingsDialog_;
    NameDialog nameDialog_;
    IdleLoop idle_;
    TerminationSignals signals_{seldom_};
    bool started_ = false;
    // Last, so it is disarmed before anything it saves goes.
    std::optional<ExitSave> exitSave_;
};

}  // namespace kelvaro::ui
