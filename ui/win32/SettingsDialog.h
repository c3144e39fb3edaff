#pragma once

// The game settings dialog on Win32. Its controls edit the record in
// SettingsDialogModel live, so idle turns read even unconfirmed edits; keys
// pressed in the player columns of the key grid go to the model, all of them.

#include <memory>

#include "game/SettingsDialogModel.h"
#include "ui/win32/Cp932Edit.h"
#include "ui/win32/ModalDialog.h"
#include "ui/win32/TextGrid.h"
#include "ui/win32/Win32ProgramWindows.h"
#include "ui/win32/WindowFont.h"

namespace kelvaro::ui::win32 {

enum SettingsDialogControl : int {
    kSettingsGrid = 201,
    kSettingsTitle,
    kSettingsUpDown,
    kSettingsUpDownB,
    kSettingsSetType,
    kSettingsOk,
    kSettingsCancel,
    kSettingsMemo1,
    kSettingsClass,
    kSettingsPlayerLabel,
    kSettingsButtonLabel,
};

class SettingsDialog : public ModalDialog {
public:
    SettingsDialog(SettingsDialogModel& model, Win32ProgramWindows& desktop,
                   const WindowFonts& fonts, HWND owner);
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
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Command(int id, int code, HWND control);
    template <class Handler>
    void HandleEvent(Handler&& handler);
    void ShowRecord();
    void ShowCounts();
    // The edit's text for the record, through `store`, or the box that refuses it.
    template <class Store>
    void TakeEdit(HWND edit, Cp932Edit& guard, Store&& store);
    bool GridKeyDown(UINT message, WPARAM key, LPARAM flags);
    void GridEdited(HWND editor, GridCell cell);

    SettingsDialogModel& model_;
    Win32ProgramWindows& desktop_;
    HWND window_ = nullptr;
    std::unique_ptr<TextGrid> grid_;
    HWND title_ = nullptr;
    HWND class_ = nullptr;
    HWND memo_ = nullptr;
    HWND setType_ = nullptr;
    HWND upDown_ = nullptr;
    HWND upDownB_ = nullptr;
    HWND playerLabel_ = nullptr;
    HWND buttonLabel_ = nullptr;
    Cp932Edit titleText_;
    Cp932Edit classText_;
    Cp932Edit memoText_;
    Cp932Edit cellText_;
};

}  // namespace kelvaro::ui::win32
