#pragma once

// The game settings record and the settings dialog's rules, without widgets.
// The dialog holds the current game's record for the whole run; the idle turn,
// the rebuild and the switch keys read it live through Settings().

#include <cstdint>
#include <string>
#include <string_view>

#include "game/GameLimits.h"
#include "game/KeyNames.h"
#include "game/ProgramWindows.h"
#include "game/TextTable.h"
#include "platform/Platform.h"

namespace kelvaro {

struct GameData;

struct GameSettings {
    std::string Title;
    std::string Class;  // window-title filter
    int Players = 1;    // 1..5
    int Buttons = 1;    // 1..20
    int SetType = 0;    // 0..2, -1 = no item selected
    TextTable Keys;     // column 0 button names, columns 1..5 players' keys
    std::string Comment;
};

enum class DialogEnd { StayOpen, Ok, Cancel };

class SettingsDialogModel {
public:
    SettingsDialogModel(Platform& platform, ProgramWindows& windows, KeyNames& keyNames)
        : platform_(platform), windows_(windows), keyNames_(keyNames) {}

    // The current game's record, as the dialog's controls show it.
    const GameSettings& Settings() const { return record_; }

    void OnCreate() { PrepareDialog(""); }
    void PrepareDialog(std::string_view name);
    void UpdateCounts();
    // Spinner moved: the view has already stored the new value in the record.
    void OnCountsChanged() { UpdateCounts(); }

    // What the dialog's controls change in the record, as the user edits.
    // The counts are taken as they are; OnCountsChanged brings them into range.
    void SetTitle(std::string_view title) { record_.Title = title; }
    void SetWindowFilter(std::string_view filter) { record_.Class = filter; }
    void SetComment(std::string_view comment) { record_.Comment = comment; }
    void SetSwitchKeyType(int type) { record_.SetType = type; }
    void SetPlayerCount(int players) { record_.Players = players; }
    void SetButtonCount(int buttons) { record_.Buttons = buttons; }
    // The key grid's view: a text typed into a cell, and the cell the user moved to.
    void SetKeyCell(int column, int row, std::string_view text) {
        record_.Keys.SetCell(column, row, text);
    }
    void SelectKeyCell(int column, int row) { record_.Keys.SetCurrentCell(column, row); }
    DialogEnd OnOkClicked();
    DialogEnd OnCancelClicked() { return DialogEnd::Cancel; }

    void OnGridKeyDown(uint16_t key, ShiftState shift);
    void OnGridKeyUp();
    // Right button only; column/row of the cell under the pointer, -1 outside.
    void OnGridMouseDown(bool rightButton, int column, int row);

    // Takes the name, and the window filter, counts, key table and comment of
    // a loaded game file. Button names the key block does not hold come from
    // the assignment grid's column 0, where button b sits in row b + 1.
    void TakeLoadedGame(std::string_view name, GameData&& data, const TextTable& assignmentGrid);

    const std::string& DialogGameName() const { return dialogGameName_; }
    const std::string& Caption() const { return caption_; }
    // True while the key grid lets the user type into the current cell.
    bool CellEditing() const { return cellEditing_; }
    const std::string& PlayerLabel() const { return playerLabel_; }
    const std::string& ButtonLabel() const { return buttonLabel_; }

private:
    Platform& platform_;
    ProgramWindows& windows_;
    KeyNames& keyNames_;
    GameSettings record_;
    std::string dialogGameName_;
    std::string caption_;
    std::string playerLabel_ = "1";
    std::string buttonLabel_ = "1";
    bool cellEditing_ = false;
    int32_t keyCellRow_ = 0;
    int32_t keyCellCol_ = 0;
    uint8_t advancePending_ = 0;
};

}  // namespace kelvaro
