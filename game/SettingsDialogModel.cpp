#include "game/SettingsDialogModel.h"

#include "game/GameNames.h"
#include "game/OverwriteQuestion.h"
#include "game/Texts.h"

namespace kelvaro {

namespace {

bool IsAsciiLetterOrDigit(uint16_t key) {
    return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
}

char ToUpperAscii(uint16_t key) {
    return static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key);
}

}  // namespace

void SettingsDialogModel::PrepareDialog(std::string_view name) {
    dialogGameName_ = name;
    if (name.empty()) record_.ResetToNewGame();
    caption_ = kTextSettingsCaption();
    caption_ += name;
    UpdateCounts();
}

DialogEnd SettingsDialogModel::OnOkClicked() {
    const std::string& title = record_.name;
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

void SettingsDialogModel::OnGridKeyDown(uint16_t key, ShiftState shift) {
    TextTable& keys = record_.keys;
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
    TextTable& keys = record_.keys;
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
    record_.keys.SetCell(column, row, {});
}

}  // namespace kelvaro
