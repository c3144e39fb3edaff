#pragma once

// The small name dialog used when a game is copied, on Win32.

#include "game/NameDialogModel.h"
#include "ui/win32/Cp932Edit.h"
#include "ui/win32/ModalDialog.h"
#include "ui/win32/Win32ProgramWindows.h"
#include "ui/win32/WindowFont.h"

namespace kelvaro::ui::win32 {

enum NameDialogControl : int {
    kNameEdit = 301,
    kNameOk,
    kNameCancel,
};

class NameDialog : public ModalDialog {
public:
    NameDialog(NameDialogModel& model, Win32ProgramWindows& desktop, const WindowFonts& fonts,
               HWND owner);
    ~NameDialog() override;
    NameDialog(const NameDialog&) = delete;
    NameDialog& operator=(const NameDialog&) = delete;

    HWND Handle() const override { return window_; }
    HWND Control(int id) const { return GetDlgItem(window_, id); }
    void Open() override;

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Command(int id, int code);

    NameDialogModel& model_;
    Win32ProgramWindows& desktop_;
    HWND window_ = nullptr;
    HWND edit1_ = nullptr;
    Cp932Edit edit1Text_;
};

}  // namespace kelvaro::ui::win32
