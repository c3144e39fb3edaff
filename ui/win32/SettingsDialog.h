#pragma once

// The game settings dialog on Win32, built from the settings dialog's table.
// Its controls edit the record in SettingsDialogModel live, so idle turns
// read even unconfirmed edits; keys pressed in the player columns of the key
// grid go to the model, all of them.

#include <memory>

#include "game/SettingsDialogModel.h"
#include "ui/win32/Cp932Edit.h"
#include "ui/win32/ModalDialog.h"
#include "ui/win32/ScaledWindow.h"
#include "ui/win32/TextGrid.h"
#include "ui/win32/Win32Controls.h"
#include "ui/win32/WindowFont.h"

namespace kelvaro::ui::win32 {

class SettingsDialog : public ModalDialog {
public:
    SettingsDialog(SettingsDialogModel& model, Win32ProgramWindows& desktop, HWND owner);
    ~SettingsDialog() override;
    SettingsDialog(const SettingsDialog&) = delete;
    SettingsDialog& operator=(const SettingsDialog&) = delete;

    HWND Handle() const override { return window_; }
    HWND Control(int id) const { return GetDlgItem(window_, id); }
    TextGrid& Grid() { return *grid_; }
    void Open() override;
    // Shows what changed in the key grid; compares a revision counter only
    // when nothing did.
    void Refresh() { grid_->Refresh(); }

private:
    template <class Window>
    friend INT_PTR CALLBACK DialogProcedure(HWND, UINT, WPARAM, LPARAM);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Command(ControlId id, int code);
    template <class Handler>
    void HandleEvent(Handler&& handler);
    TextGrid& MakeGrid(const ControlSpec& row, RECT bounds, HFONT font);
    bool GridKeyDown(WPARAM key, LPARAM flags);
    void GridEdited(HWND editor, GridCell cell);

    SettingsDialogModel& model_;
    Win32ProgramWindows& desktop_;
    HWND window_;
    ScaledWindow scale_;
    std::unique_ptr<TextGrid> grid_;  // before the controls, which make it
    Win32Controls controls_;
    Cp932Edit cellText_;
};

}  // namespace kelvaro::ui::win32
