#pragma once

// The program on Qt: the logic on a platform, the three windows over it, the
// idle turns, and the one way the program ends. Used by `kelvaro` and by the
// window tests alike.

#include <QObject>
#include <optional>

#include "engine/PadEngine.h"
#include "game/GameRecord.h"
#include "game/KeyNames.h"
#include "game/MainWindowModel.h"
#include "game/NameDialogModel.h"
#include "game/ProgramWindows.h"
#include "game/SettingsDialogModel.h"
#include "platform/WakeUps.h"
#include "ui/qt/ExitSave.h"
#include "ui/qt/IdleLoop.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/NameDialog.h"
#include "ui/qt/QtDesktop.h"
#include "ui/qt/QtKeyToVirtualKey.h"
#include "ui/qt/SettingsDialog.h"
#include "ui/qt/TerminationSignals.h"

namespace kelvaro::ui {

class Shell : public QObject, private ProgramWindows {
    Q_OBJECT

public:
    // Creates the windows in their order: the main window, the settings
    // dialog, the name dialog. The logic reaches the system through
    // `platform` and these windows through the shell. `wakeUps` tells the
    // idle loop when a turn may find something new; nullptr polls every
    // millisecond.
    Shell(QtDesktop& desktop, Platform& platform, NativeKeyMap nativeKeys,
          WakeUps* wakeUps = nullptr);
    // The desktop outlives the windows: it must not own a box by one of them.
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
    MainWindowModel& Model() { return model_; }
    SettingsDialogModel& Settings() { return settingsModel_; }

private:
    WindowId ActiveWindow() override;
    MessageAnswer ShowMessage(WindowId owner, const std::string& text, const std::string& caption,
                              MessageButtons buttons) override;
    bool ShowSettingsDialog() override;
    bool ShowNameDialog() override;
    template <class Dialog>
    bool RunDialog(Dialog& dialog);
    void RefreshWindows();
    // Run by an exit() that came before the normal close: the X server is gone.
    void SaveOnExit();

    QtDesktop& desktop_;
    KeyNames keyNames_;
    PadEngine pads_;
    GameRecord record_;
    SettingsDialogModel settingsModel_;
    NameDialogModel nameDialogModel_;
    MainWindowModel model_;
    // The dialogs are the main window's children, declared after it so that
    // they are destroyed first.
    MainWindow mainWindow_;
    SettingsDialog settingsDialog_;
    NameDialog nameDialog_;
    IdleLoop idle_;
    TerminationSignals signals_;
    bool started_ = false;
    int dialogsOpen_ = 0;
    // Last, so it is disarmed before anything it saves goes.
    std::optional<ExitSave> exitSave_;
};

}  // namespace kelvaro::ui
