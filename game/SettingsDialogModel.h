#pragma once

// The settings dialog's rules, without widgets. The dialog edits the current
// game's record in place as the user types: what the main window reads live
// (window title, keys, switch-key kind) follows at once, the counts on apply.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/GameRecord.h"
#include "game/KeyNames.h"
#include "game/ProgramWindows.h"
#include "platform/Platform.h"

namespace kelvaro {

enum class DialogEnd { StayOpen, Ok, Cancel };

class SettingsDialogModel {
public:
    SettingsDialogModel(Platform& platform, ProgramWindows& windows, KeyNames& keyNames,
                        GameRecord& record)
        : platform_(platform), windows_(windows), keyNames_(keyNames), record_(record) {}

    // The current game's record, as the dialog's controls show it.
    const GameRecord& Record() const { return record_; }

    void OnCreate() { PrepareDialog(""); }
    // Before each showing: the empty name is a new game, whose record is
    // reset; with a name the record keeps the game loaded last.
    void PrepareDialog(std::string_view name);
    void UpdateCounts() { record_.FitKeyTable(); }
    // Spinner moved: the view has already stored the new value in the record.
    void OnCountsChanged() { UpdateCounts(); }

    // What the dialog's controls change in the record, as the user edits.
    // The counts are taken as they are; OnCountsChanged brings them into range.
    void SetTitle(std::string_view title) { record_.name = title; }
    void SetWindowFilter(std::string_view filter) { record_.windowTitle = filter; }
    void SetComment(std::string_view comment) { record_.comment = comment; }
    void SetSwitchKeyType(int type) { record_.switchKeyKind = type; }
    void SetPlayerCount(int players) { record_.playerCount = players; }
    void SetButtonCount(int buttons) { record_.buttonCount = buttons; }
    // The key grid's view: a text typed into a cell, and the cell the user moved to.
    void SetKeyCell(int column, int row, std::string_view text) {
        record_.keys.SetCell(column, row, text);
    }
    void SelectKeyCell(int column, int row) { record_.keys.SetCurrentCell(column, row); }
    DialogEnd OnOkClicked();
    DialogEnd OnCancelClicked() { return DialogEnd::Cancel; }

    void OnGridKeyDown(uint16_t key, ShiftState shift);
    void OnGridKeyUp();
    // Right button only; column/row of the cell under the pointer, -1 outside.
    void OnGridMouseDown(bool rightButton, int column, int row);

    const std::string& DialogGameName() const { return dialogGameName_; }
    const std::string& Caption() const { return caption_; }
    // True while the key grid lets the user type into the current cell.
    bool CellEditing() const { return cellEditing_; }
    // The counts as the record holds them.
    std::string PlayerLabel() const { return std::to_string(record_.playerCount); }
    std::string ButtonLabel() const { return std::to_string(record_.buttonCount); }

private:
    Platform& platform_;
    ProgramWindows& windows_;
    KeyNames& keyNames_;
    GameRecord& record_;
    std::string dialogGameName_;
    std::string caption_;
    bool cellEditing_ = false;
    int32_t keyCellRow_ = 0;
    int32_t keyCellCol_ = 0;
    uint8_t advancePending_ = 0;
};

}  // namespace kelvaro
