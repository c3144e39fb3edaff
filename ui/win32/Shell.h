#pragma once

// The program on Win32: its logic on a backend, the three windows over it,
// the idle turns in the program's own message loop, and the ways the program
// ends, each taking the logic's one close. Used by kelvaro.exe and by the
// window tests alike.

#include <functional>

#include "game/Program.h"
#include "platform/Platform.h"
#include "platform/WakeUps.h"
#include "ui/win32/FineTimer.h"
#include "ui/win32/MainWindow.h"
#include "ui/win32/MessageLoop.h"
#include "ui/win32/NameDialog.h"
#include "ui/win32/SettingsDialog.h"
#include "ui/win32/Win32ProgramWindows.h"

namespace kelvaro::ui::win32 {

class Shell {
public:
    // Creates the windows in their order: the main window, the settings
    // dialog, the name dialog. `wakeUps` tells the loop how soon the next
    // turn is due; nullptr polls every millisecond.
    explicit Shell(Platform& platform, WakeUps* wakeUps = nullptr);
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
    // Whether the 1 ms system timer is held now: only while pads are polled.
    bool FineTimerHeld() const { return fineTimer_.Held(); }

    MainWindow& Main() { return mainWindow_; }
    SettingsDialog& SettingsWindow() { return settingsDialog_; }
    NameDialog& NameWindow() { return nameDialog_; }
    Program& Logic() { return program_; }
    Win32ProgramWindows& Windows() { return windows_; }

private:
    DWORD Turn(bool& done);
    DWORD NextTurnWait();
    void CloseWhenUnwound();
    void Close();

    const bool commonControls_;
    FineTimer fineTimer_;
    MessageLoop loop_;
    Win32ProgramWindows windows_;
    WakeUps* wakeUps_;
    Program program_;
    MainWindow mainWindow_;
    SettingsDialog settingsDialog_;
    NameDialog nameDialog_;
    bool closeRequested_ = false;
    bool closed_ = false;
};

}  // namespace kelvaro::ui::win32
