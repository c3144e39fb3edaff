#pragma once

// The program's windows as the logic sees them on Win32: which one is
// active, the message boxes they own (no icon) and the two dialogs run
// modally in the program's own loop, so idle turns go on inside them. No
// turn runs while a box is open: the box runs its own loop.

#include <exception>
#include <string>

#include "game/ProgramWindows.h"
#include "ui/win32/FineTimer.h"
#include "ui/win32/MessageLoop.h"
#include "ui/win32/ModalDialog.h"
#include "ui/win32/Win32Api.h"

namespace kelvaro::ui::win32 {

class Win32ProgramWindows : public ProgramWindows {
public:
    // `fineTimer`, when given, is let go while a box is open: its loop runs
    // no turn, so nothing is polled.
    explicit Win32ProgramWindows(MessageLoop& loop, FineTimer* fineTimer = nullptr)
        : loop_(loop), fineTimer_(fineTimer) {}

    void SetWindows(HWND main, ModalDialog* settings, ModalDialog* name);

    WindowId ActiveWindow() override;
    MessageAnswer ShowMessage(WindowId owner, const std::string& text, const std::string& caption,
                              MessageButtons buttons) override;
    bool ShowSettingsDialog() override;
    bool ShowNameDialog() override;

    // A box of the windows' own (UTF-16 texts), owned by `owner`.
    MessageAnswer ShowMessage(HWND owner, const std::wstring& text, const std::wstring& caption,
                              MessageButtons buttons);
    // The "Kelvaro" box for an exception a handler or a turn let through;
    // `what` is UTF-8, or else CP932; null for an unknown exception.
    void ShowException(const char* what);
    // Runs an event handler; an exception it throws is shown and the program
    // goes on with the next message. No exception crosses into the system's
    // code that called the window procedure.
    template <class Handler>
    void Run(Handler&& handler) {
        try {
            handler();
        } catch (const std::exception& e) {
            ShowException(e.what());
        } catch (...) {
            ShowException(nullptr);
        }
    }

    // Ends the open dialogs as cancelled and closes the open boxes, so the
    // commands that opened them finish.
    void EndModals();
    int BoxesOpen() const { return boxesOpen_; }
    int DialogsOpen() const { return dialogsOpen_; }
    HWND Window(WindowId id) const;

private:
    bool RunDialog(ModalDialog& dialog);

    MessageLoop& loop_;
    FineTimer* fineTimer_;
    HWND main_ = nullptr;
    ModalDialog* settings_ = nullptr;
    ModalDialog* name_ = nullptr;
    int boxesOpen_ = 0;
    int dialogsOpen_ = 0;
};

}  // namespace kelvaro::ui::win32
