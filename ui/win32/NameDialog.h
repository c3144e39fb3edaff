#pragma once

// The small name dialog used when a game is copied, on Win32, built from the
// name dialog's table.

#include "game/NameDialogModel.h"
#include "ui/win32/ModalDialog.h"
#include "ui/win32/ScaledWindow.h"
#include "ui/win32/Win32Controls.h"
#include "ui/win32/Win32ProgramWindows.h"
#include "ui/win32/WindowFont.h"

namespace kelvaro::ui::win32 {

class NameDialog : public ModalDialog {
public:
    NameDialog(NameDialogModel& model, Win32ProgramWindows& desktop, HWND owner);
    ~NameDialog() override;
    NameDialog(const NameDialog&) = delete;
    NameDialog& operator=(const NameDialog&) = delete;

    HWND Handle() const override { return window_; }
    HWND Control(int id) const { return GetDlgItem(window_, id); }
    void Open() override;

private:
    template <class Window>
    friend INT_PTR CALLBACK DialogProcedure(HWND, UINT, WPARAM, LPARAM);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Command(ControlId id, int code);

    NameDialogModel& model_;
    Win32ProgramWindows& desktop_;
    HWND window_;
    ScaledWindow scale_;
    Win32Controls controls_;
};

}  // namespace kelvaro::ui::win32
