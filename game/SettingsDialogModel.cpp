#include "game/SettingsDialogModel.h"

#include <algorithm>
#include <utility>

#include "game/GameFileFormat.h"
#include "game/GameNames.h"
#include "game/OverwriteQuestion.h"
#include "game/Texts.h"

namespace kelvaro {

namespace {

// Rows of the key grid a reset empties: every row it can hold.
constexpr int kKeyGridRows = TextTable::kMaxRows;

bool IsAsciiLetterOrDigit(uint16_t key) {
    return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
}

char ToUpperAscii(uint16_t key) {
    return static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key);
}

}  // namespace

void SettingsDialogModel::PrepareDialog(std::string_view name) {
    GameSettings& s = record_;
    dialogGameName_ = name;
    if (name.empty() || s.Keys.Cell(0, 0).empty()) {
        s.Title.clear();
        s.Class.clear();
        s.Comment.clear();
        for (int row = 0; row < kKeyGridRows; ++row) s.Keys.ClearRow(row);
        const auto& arrows = kTextDefaultButtonNames();
        for (size_t i = 0; i < arrows.size(); ++i) {
            s.Keys.SetCell(0, static_cast<int>(i) + 1, arrows[i]);
        }
        s.Players = 2;
        s.Buttons = 6;
        s.SetType = 0;
        // The first cell below the header, not where the last game was left.
        s.Keys.SetCurrentCell(0, 1);
    }
    const auto& headers = kTextKeyGridHeaders();
    for (size_t column = 0; column < headers.size(); ++column) {
        s.Keys.SetCell(static_cast<int>(column), 0, headers[column]);
    }
    caption_ = kTextSettingsCaption();
    caption_ += name;
    UpdateCounts();
}

void SettingsDialogModel::UpdateCounts() {
    GameSettings& s = record_;
    // The spinners cannot hold a value outside their ranges.
    s.Players = std::clamp(s.Players, kMinPlayerCount, kMaxPlayerCount);
    s.Buttons = std::clamp(s.Buttons, kMinButtonCount, kMaxButtonCount);
    playerLabel_ = std::to_string(s.Players);
    buttonLabel_ = std::to_string(s.Buttons);
    s.Keys.SetColumnCount(s.Players + 1);
    s.Keys.SetRowCount(s.Buttons + 1);
    // Like a grid control, keep the current cell inside the shown cells, below
    // the fixed header row.
    int column = std::clamp(s.Keys.CurrentColumn(), 0, s.Keys.ColumnCount() - 1);
    int row = std::clamp(s.Keys.CurrentRow(), 1, s.Keys.RowCount() - 1);
    s.Keys.SetCurrentCell(column, row);
}

DialogEnd SettingsDialogModel::OnOkClicked() {
    const std::string& title = record_.Title;
    if (title.empty()) {
        windows_.ShowMessage(WindowId::Settings, kTextEnterGameName(), kTextError(),
                             MessageButtons::Ok);
        return DialogEnd::StayOpen;
    }
    // A new name must also suit Windows; a game already under another name
    // keeps it.
    const bool renamed = title != dialogGameName_;
    if (renamed ? !IsPortableGameName(title) : !IsValidGameName(title)) {
        windows_.ShowMessage(WindowId::Settings, kTextInvalidGameName(), kTextError(),
                             MessageButtons::Ok);
        return DialogEnd::StayOpen;
    }
    if (renamed && !ConfirmOverwrite(platform_, windows_, title, WindowId::Settings)) {
        return DialogEnd::StayOpen;
    }
    return DialogEnd::Ok;
}

void SettingsDialogModel::TakeLoadedGame(std::string_view name, GameData&& data,
                                         const TextTable& assignmentGrid) {
    GameSettings& s = record_;
    s.Title = name;
    s.Class = std::move(data.windowFilter);
    s.Players = data.players;
    s.Buttons = data.buttons;
    s.SetType = data.switchKeyType;
    for (int row = 1; row <= kMaxButtonCount; ++row) {
        s.Keys.SetCell(0, row, assignmentGrid.Cell(0, row + 1));
    }
    UpdateCounts();
    data.keys.CopyInto(s.Keys);
    s.Comment = std::move(data.comment);
}

void SettingsDialogModel::OnGridKeyDown(uint16_t key, ShiftState shift) {
    TextTable& keys = record_.Keys;
    keyCellRow_ = keys.CurrentRow();
    keyCellCol_ = keys.CurrentColumn();
    if (keyCellCol_ == 0) {
        // Button names are typed as text.
        cellEditing_ = true;
        return;
    }
    cellEditing_ = false;
    advancePending_ = 1;
    keys.SetCell(keyCellCol_, keyCellRow_, keyNames_.KeyNameOf(key, shift));
    if (!keys.Cell(keyCellCol_, keyCellRow_).empty()) return;
    // Letters and digits have no key name: they are stored as their character.
    if (IsAsciiLetterOrDigit(key)) {
        const char letter = ToUpperAscii(key);
        keys.SetCell(keyCellCol_, keyCellRow_, std::string_view(&letter, 1));
        return;
    }
    advancePending_ = 0;
}

void SettingsDialogModel::OnGridKeyUp() {
    if (advancePending_ == 0) return;
    TextTable& keys = record_.Keys;
    // From the cell of the key-down: the grid may have moved the current cell
    // in between (an arrow key), and the advance overrides that.
    if (keyCellRow_ < keys.RowCount() - 1) {
        keys.SetCurrentCell(keyCellCol_, keyCellRow_ + 1);
    } else if (keyCellCol_ < keys.ColumnCount() - 1) {
        keys.SetCurrentCell(keyCellCol_ + 1, 1);
    } else {
        keys.SetCurrentCell(1, 1);
    }
    advancePending_ = 0;
}

void SettingsDialogModel::OnGridMouseDown(bool rightButton, int column, int row) {
    if (!rightButton || column < 1 || row < 1) return;
    record_.Keys.SetCell(column, row, {});
}

}  // namespace kelvaro
