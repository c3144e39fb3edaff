#pragma once

// The program on Win32: the logic on a backend, the three windows over it,
// the idle turns in the program's own message loop, and the one way the
// program ends. Used by kelvaro.exe and by the window tests alike.

#include <functional>

#include "engine/PadEngine.h"
#include "game/GameRecord.h"
#include "game/KeyNames.h"
#include "game/MainWindowModel.h"
#include "game/NameDialogModel.h"
#include "game/SettingsDialogModel.h"
#include "platform/Platform.h"
#include "platform/win32/PadReadWatch.h"
#include "ui/win32/Desktop.h"
#include "ui/win32/MainWindow.h"
#include "ui/win32/MessageLoop.h"
#include "ui/win32/NameDialog.h"
#include "ui/win32/SettingsDialog.h"
#include "ui/win32/WindowFont.h"

namespace kelvaro::ui::win32 {

class Shell {
public:
    // Creates the windows in their order: the main window, the settings
    // dialog, the name dialog.
    explicit Shell(Platform& platform);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // Shows the main window; the first idle turn loads the game list.
    void Start();
    // Handles messages and runs idle turns until the program has closed, or
    // until `until` is true.
    void Run(const std::function<bool()>& until = nullptr);
    // Ends the program the normal way: open dialogs and boxes end as if
    // cancelled, so the command that opened them finishes first; then the
    // main window closes, which saves the game and writes "config.dat".
    void RequestClose();
    // The session ends before this returns: the game is saved at once.
    void EndSession();
    bool Closed() const { return closed_; }

    MainWindow& Main() { return mainWindow_; }
    SettingsDialog& Settings() { return settingsDialog_; }
    NameDialog& Name() { return nameDialog_; }
    MainWindowModel& Model() { return model_; }
    SettingsDialogModel& SettingsModel() { return settings_; }
    NameDialogModel& NameModel() { return nameModel_; }
    Desktop& Windows() { return desktop_; }

private:
    DWORD Turn(bool& done);
    void CloseWhenUnwound();
    void CloseOnce();

    const bool commonControls_;
    MessageLoop loop_;
    Desktop desktop_;
    WindowFonts fonts_;
    win32_backend::PadReadWatch backend_;
    KeyNames keyNames_;
    PadEngine pads_;
    GameRecord record_;
    SettingsDialogModel settings_;
    NameDialogModel nameModel_;
    MainWindowModel model_;
    MainWindow mainWindow_;
    SettingsDialog settingsDialog_;
    NameDialog nameDialog_;
    bool closeRequested_ = false;
    bool formClosed_ = false;
    bool closed_ = false;
};

}  // namespace kelvaro::ui::win32
