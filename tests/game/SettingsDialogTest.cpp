/*
 * Drives the game settings dialog's model without a real window: the tests set fields, send key
 * and mouse events and click OK, then read the outcome from the shared GameRecord or from the
 * message boxes that FakeWindows collected. A key press comes in two halves, with the key-down
 * storing a name in the current cell and the key-up moving on to the next one. PrepareDialog sets
 * the name the dialog opens with, which OK later compares with the typed title, so it has to run
 * before SetTitle. Changed counts reach the shown grid through OnCountsChanged or PrepareDialog.
 */
#include <gtest/gtest.h>

#include "fakes/FakePlatform.h"
#include "fakes/FakeWindows.h"
#include "game/GameRecord.h"
#include "game/KeyNames.h"
#include "game/OverwriteQuestion.h"
#include "game/SettingsDialogModel.h"
#include "text/Cp932.h"

namespace kelvaro {
namespace {

using testing::FakePlatform;
using testing::FakeWindows;
using testing::TempDir;
using testing::WriteWholeFile;

class SettingsDialog : public ::testing::Test {
protected:
    // Key names are filled in first, since a key-down takes the stored text from them. The tests
    // for a new game rely on OnCreate for their defaults.
    SettingsDialog() {
        keyNames.InitKeyNames();
        dialog.OnCreate();
    }

    const TextTable& Keys() { return dialog.Record().keys; }
    void SetCounts(int players, int buttons) {
        dialog.SetPlayerCount(players);
        dialog.SetButtonCount(buttons);
        dialog.OnCountsChanged();
    }
    // One key pressed and released in the current cell.
    void PressKey(uint16_t key, ShiftState shift = {}) {
        // The key-down remembers where the advance starts, so both halves are needed for the
        // current cell to move.
        dialog.OnGridKeyDown(key, shift);
        dialog.OnGridKeyUp();
    }

    FakePlatform platform;
    FakeWindows windows;
    KeyNames keyNames{platform};
    // The dialog works on this very object: what a test writes here shows up in dialog.Record(),
    // and the reverse.
    GameRecord record;
    SettingsDialogModel dialog{platform, windows, keyNames, record};
};

TEST_F(SettingsDialog, ANewGameStartsFromTheDefaults) {
    const GameRecord& s = dialog.Record();
    EXPECT_EQ(s.name, "");
    EXPECT_EQ(s.windowTitle, "");
    EXPECT_EQ(s.comment, "");
    EXPECT_EQ(s.playerCount, 2);
    EXPECT_EQ(s.buttonCount, 6);
    EXPECT_EQ(s.switchKeyKind, 0);
    EXPECT_EQ(dialog.PlayerLabel(), "2");
    EXPECT_EQ(dialog.ButtonLabel(), "6");
    // One column for the button names plus 2 players, and one header row plus 6 buttons.
    EXPECT_EQ(s.keys.ColumnCount(), 3);
    EXPECT_EQ(s.keys.RowCount(), 7);
    const char* names[] = {"名前", "←", "↑", "→", "↓", "", ""};
    // The first four buttons are the directions. Rows 5 and 6 are shown but have no default name.
    for (int row = 0; row < 7; ++row) EXPECT_EQ(s.keys.Cell(0, row), Cp932(names[row])) << row;
    const char* headers[] = {"１Ｐ", "２Ｐ", "３Ｐ", "４Ｐ", "５Ｐ"};
    // All five player headers are filled in, although only two are shown, so raising the count
    // finds them ready.
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(s.keys.Cell(p, 0), Cp932(headers[p - 1]));
    EXPECT_EQ(dialog.Caption(), Cp932("Kelvaro ゲーム設定："));
    // The current cell starts below the fixed header row.
    EXPECT_EQ(s.keys.CurrentRow(), 1);
}

TEST_F(SettingsDialog, PreparingWithANameKeepsTheGameAndTheEmptyNameResetsIt) {
    const GameRecord& s = dialog.Record();
    dialog.SetTitle("abc");
    dialog.SetWindowFilter("Game Window");
    dialog.SetComment("note\r\n");
    dialog.SetPlayerCount(5);
    dialog.SetButtonCount(20);
    dialog.SetSwitchKeyType(2);
    dialog.SetKeyCell(0, 1, "Jump");
    dialog.SetKeyCell(5, 20, "F5");
    dialog.SetKeyCell(7, 30, "hidden");  // beyond the shown grid, from a game file
    // Headers are fixed text, so PrepareDialog writes them again even when it keeps the rest of
    // the game.
    dialog.SetKeyCell(1, 0, "damaged header");
    dialog.SelectKeyCell(3, 4);

    dialog.PrepareDialog("abc");
    EXPECT_EQ(s.name, "abc");
    EXPECT_EQ(s.windowTitle, "Game Window");
    EXPECT_EQ(s.keys.Cell(0, 1), "Jump");
    EXPECT_EQ(s.keys.Cell(5, 20), "F5");
    EXPECT_EQ(s.keys.Cell(1, 0), Cp932("１Ｐ"));
    // The setters above were not followed by OnCountsChanged. PrepareDialog itself brings the grid
    // to 5 + 1 columns and 20 + 1 rows.
    EXPECT_EQ(s.keys.ColumnCount(), 6);
    EXPECT_EQ(s.keys.RowCount(), 21);
    EXPECT_EQ(dialog.Caption(), Cp932("Kelvaro ゲーム設定：") + "abc");
    EXPECT_EQ(dialog.DialogGameName(), "abc");
    EXPECT_EQ(s.keys.CurrentColumn(), 3);
    EXPECT_EQ(s.keys.CurrentRow(), 4);

    // What the main window shows stays while the dialog makes a new game.
    record.assignments.SetCell(1, 2, "PAD 0-0");
    // Takes the 5 players over into the applied counts, which must stay at 5 below while the
    // edited count goes back to 2.
    record.ApplyCounts();
    record.onePadPerPlayer = false;
    dialog.PrepareDialog("");
    EXPECT_EQ(s.assignments.Cell(1, 2), "PAD 0-0");
    EXPECT_EQ(s.applied.playerCount, 5);
    EXPECT_FALSE(s.onePadPerPlayer);
    EXPECT_EQ(s.name, "");
    EXPECT_EQ(s.windowTitle, "");
    EXPECT_EQ(s.comment, "");
    EXPECT_EQ(s.playerCount, 2);
    EXPECT_EQ(s.buttonCount, 6);
    EXPECT_EQ(s.switchKeyKind, 0);
    EXPECT_EQ(s.keys.Cell(0, 1), Cp932("←"));
    EXPECT_EQ(s.keys.Cell(5, 20), "");
    // The reset reaches cells outside the shown grid too, or old text would come back once the
    // counts were raised.
    EXPECT_EQ(s.keys.Cell(7, 30), "");
    EXPECT_EQ(s.keys.Cell(0, 0), Cp932("名前"));
    EXPECT_EQ(s.keys.CurrentColumn(), 0);
    EXPECT_EQ(s.keys.CurrentRow(), 1);
}

TEST_F(SettingsDialog, AFreshRecordIsANewGameWhateverNameTheDialogIsPreparedWith) {
    // This record has been through neither OnCreate nor an earlier PrepareDialog, so a name that
    // is not empty still has to give the defaults.
    GameRecord freshRecord;
    SettingsDialogModel fresh(platform, windows, keyNames, freshRecord);
    fresh.PrepareDialog(Cp932("新規ゲーム"));
    EXPECT_EQ(fresh.Record().playerCount, 2);
    EXPECT_EQ(fresh.Record().keys.Cell(0, 4), Cp932("↓"));
    EXPECT_EQ(fresh.Caption(), Cp932("Kelvaro ゲーム設定：新規ゲーム"));
}

TEST_F(SettingsDialog, AKeyDownInAPlayerColumnStoresItsNameAndTheKeyUpMovesOn) {
    // A key with a table name stores that name. Letters and digits have none and are stored as
    // their own character in upper case. A held modifier replaces the key altogether, so Shift+A
    // stores the Shift key and not A.
    struct Case {
        const char* what;
        uint16_t key;
        ShiftState shift;
        bool leftModifierDown;
        const char* expected;
    } cases[] = {
        {"named key", 0x74, {}, false, "F5"},
        {"letter", 'A', {}, false, "A"},
        {"digit", '7', {}, false, "7"},
        {"numpad separator, code of a lower-case l", 0x6C, {}, false, "L"},
        {"Shift+A, left Shift", 'A', {.shift = true}, true, "左Shift"},
        {"Shift+A, right Shift", 'A', {.shift = true}, false, "右Shift"},
        {"left Ctrl alone", vk::kControl, {.ctrl = true}, true, "左Control"},
        {"Shift and Ctrl: Shift decides",
         vk::kControl,
         {.shift = true, .ctrl = true},
         false,
         "右Shift"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both left keys follow the one flag, so a case does not depend on which of the two
        // modifiers decides.
        platform.asyncLeft[vk::kLeftShift] = c.leftModifierDown;
        platform.asyncLeft[vk::kLeftControl] = c.leftModifierDown;
        dialog.SelectKeyCell(2, 3);
        dialog.OnGridKeyDown(c.key, c.shift);
        EXPECT_EQ(Keys().Cell(2, 3), Cp932(c.expected));
        EXPECT_FALSE(dialog.CellEditing());
        // Still on row 3: the move waits for the key-up.
        EXPECT_EQ(Keys().CurrentRow(), 3);
        dialog.OnGridKeyUp();
        EXPECT_EQ(Keys().CurrentColumn(), 2);
        EXPECT_EQ(Keys().CurrentRow(), 4);
    }
}

TEST_F(SettingsDialog, AKeyWithoutANameEmptiesTheCellAndStays) {
    dialog.SetKeyCell(1, 2, "A");
    dialog.SelectKeyCell(1, 2);
    // This code has no table name and is no printable character, so nothing is left to store. The
    // old "A" goes away and the key-up does not advance, which leaves the user on the cell to try
    // another key.
    PressKey(0x13);  // Pause
    EXPECT_EQ(Keys().Cell(1, 2), "");
    EXPECT_EQ(Keys().CurrentColumn(), 1);
    EXPECT_EQ(Keys().CurrentRow(), 2);
}

TEST_F(SettingsDialog, TheAdvanceStartsFromTheKeyDownCellAndWraps) {
    // The advance goes down the column, then to row 1 of the next player, then back to column 1.
    // It skips column 0, which holds the button names, and row 0, the header. With 5 players and 6
    // buttons, cell (3, 6) leads to (4, 1) and (5, 6) to (1, 1). A grid with a single key cell
    // comes back to itself.
    struct Case {
        int players, buttons, column, row, nextColumn, nextRow;
    } cases[] = {
        {5, 6, 3, 6, 4, 1},  // last shown row: next player's first button
        {5, 6, 5, 6, 1, 1},  // last shown cell: back to the first key cell
        {2, 6, 2, 6, 1, 1},
        {1, 1, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SetCounts(c.players, c.buttons);
        dialog.SelectKeyCell(c.column, c.row);
        dialog.OnGridKeyDown('Z', {});
        // The grid's own handling of the key may move the current cell.
        dialog.SelectKeyCell(1, 1);
        // An advance from the current cell (1, 1) would end on (1, 2) in the first three cases, so
        // these results show that the key-down cell was remembered.
        dialog.OnGridKeyUp();
        EXPECT_EQ(Keys().CurrentColumn(), c.nextColumn) << c.players << " " << c.column;
        EXPECT_EQ(Keys().CurrentRow(), c.nextRow) << c.players << " " << c.column;
    }
}

TEST_F(SettingsDialog, TypingInTheNameColumnEditsTextAndDoesNotAdvance) {
    dialog.SelectKeyCell(0, 2);
    PressKey('J');
    // In column 0 the model only switches to text editing. The key itself is not stored, so the
    // cell keeps its arrow.
    EXPECT_TRUE(dialog.CellEditing());
    EXPECT_EQ(Keys().Cell(0, 2), Cp932("↑"));
    EXPECT_EQ(Keys().CurrentRow(), 2);
    // A key-up after a name-column key-down does not take an old advance along.
    dialog.SelectKeyCell(1, 2);
    dialog.OnGridKeyDown(0x13, {});
    dialog.SelectKeyCell(0, 2);
    dialog.OnGridKeyDown('J', {});
    dialog.OnGridKeyUp();
    EXPECT_EQ(Keys().CurrentRow(), 2);
    dialog.SelectKeyCell(1, 3);
    dialog.OnGridKeyDown('K', {});
    // A key-down in a player column leaves text editing off again, after the name column had
    // turned it on.
    EXPECT_FALSE(dialog.CellEditing());
}

TEST_F(SettingsDialog, RightClickEmptiesKeyCellsOnly) {
    dialog.SetKeyCell(2, 3, "X");
    dialog.SelectKeyCell(1, 1);
    // The first argument is true for the right button. Any other click leaves the cell's text
    // alone.
    dialog.OnGridMouseDown(false, 2, 3);
    EXPECT_EQ(Keys().Cell(2, 3), "X");
    dialog.OnGridMouseDown(true, 2, 3);
    EXPECT_EQ(Keys().Cell(2, 3), "");
    // The clicked cell is emptied without becoming the current one.
    EXPECT_EQ(Keys().CurrentColumn(), 1);
    EXPECT_EQ(Keys().CurrentRow(), 1);
    dialog.OnGridMouseDown(true, 0, 1);    // button name
    dialog.OnGridMouseDown(true, 1, 0);    // header
    dialog.OnGridMouseDown(true, -1, -1);  // outside the cells
    EXPECT_EQ(Keys().Cell(0, 1), Cp932("←"));
    EXPECT_EQ(Keys().Cell(1, 0), Cp932("１Ｐ"));
}

TEST_F(SettingsDialog, LoweringAndRaisingTheCountsShowsTheOldKeysAgain) {
    SetCounts(5, 20);
    dialog.SetKeyCell(5, 20, "F12");
    dialog.SelectKeyCell(5, 20);
    // Lowering the counts only narrows what is shown. The text in (5, 20) stays in the table,
    // while the current cell is pulled back from (5, 20) to (2, 6), the last shown one.
    SetCounts(2, 6);
    EXPECT_EQ(Keys().ColumnCount(), 3);
    EXPECT_EQ(Keys().RowCount(), 7);
    EXPECT_EQ(dialog.PlayerLabel(), "2");
    // The current cell stays on a shown cell.
    EXPECT_EQ(Keys().CurrentColumn(), 2);
    EXPECT_EQ(Keys().CurrentRow(), 6);
    SetCounts(5, 20);
    EXPECT_EQ(Keys().Cell(5, 20), "F12");
    EXPECT_EQ(Keys().ColumnCount(), 6);
    EXPECT_EQ(Keys().RowCount(), 21);
}

TEST_F(SettingsDialog, OkChecksTheNameAndAsksBeforeOverwritingAnotherGame) {
    TempDir dir;
    WriteWholeFile("old.gmp", "");
    WriteWholeFile("other.gmp", "");
    const std::string error = Cp932("エラー");
    // The file-name rules apply to a changed name only: "nul" opened as "nul" is accepted, while a
    // new "Com1.txt" is refused. The overwrite question likewise comes only when the title differs
    // from the dialog's name and a .gmp file of that title exists. A new game has an empty dialog
    // name, so "old" counts as another game there.
    struct Case {
        const char* what;
        const char* dialogName;
        std::string title;
        MessageAnswer answer;
        DialogEnd end;
        std::string message;  // empty: no message box
    } cases[] = {
        {"empty name", "old", "", MessageAnswer::Ok, DialogEnd::StayOpen,
         Cp932("ゲーム名を入力してください")},
        {"name with a path", "old", "../x", MessageAnswer::Ok, DialogEnd::StayOpen,
         Cp932("ゲーム名にファイル名として使えない文字が含まれています")},
        {"new name Windows reserves", "old", "Com1.txt", MessageAnswer::Ok, DialogEnd::StayOpen,
         Cp932("ゲーム名にファイル名として使えない文字が含まれています")},
        {"new name ending in a dot", "old", "old.", MessageAnswer::Ok, DialogEnd::StayOpen,
         Cp932("ゲーム名にファイル名として使えない文字が含まれています")},
        {"unchanged name", "old", "old", MessageAnswer::Ok, DialogEnd::Ok, ""},
        {"unchanged name Windows reserves", "nul", "nul", MessageAnswer::Ok, DialogEnd::Ok, ""},
        {"new name, no such file", "old", "new", MessageAnswer::Ok, DialogEnd::Ok, ""},
        {"name of another game, declined", "old", "other", MessageAnswer::Cancel,
         DialogEnd::StayOpen, "other" + Cp932(" は既に存在しています。上書きしますか？")},
        {"name of another game, accepted", "old", "other", MessageAnswer::Ok, DialogEnd::Ok,
         "other" + Cp932(" は既に存在しています。上書きしますか？")},
        {"new game named like an existing one", "", "old", MessageAnswer::Cancel,
         DialogEnd::StayOpen, "old" + Cp932(" は既に存在しています。上書きしますか？")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        windows.messages.clear();
        windows.messageAnswers = {c.answer};
        // Has to come before SetTitle, because preparing with an empty name clears the title.
        dialog.PrepareDialog(c.dialogName);
        dialog.SetTitle(c.title);
        EXPECT_EQ(dialog.OnOkClicked(), c.end);
        if (c.message.empty()) {
            EXPECT_TRUE(windows.messages.empty());
            continue;
        }
        // Stops the test when no box came up, since the next line reads the first message.
        ASSERT_EQ(windows.messages.size(), 1u);
        const auto& shown = windows.messages[0];
        EXPECT_EQ(shown.text, c.message);
        EXPECT_EQ(shown.owner, WindowId::Settings);
        // The buttons tell the two kinds of box apart: OK and Cancel belong to the overwrite
        // question, and the rest are errors.
        bool question = shown.buttons == MessageButtons::OkCancel;
        EXPECT_EQ(shown.caption, question ? Cp932("上書き確認") : error);
    }
}

TEST_F(SettingsDialog, ConfirmOverwriteAsksOnBehalfOfItsOwner) {
    TempDir dir;
    // With no copy.gmp in the folder the answer is yes at once, and no box is shown.
    EXPECT_TRUE(ConfirmOverwrite(platform, windows, "copy", WindowId::Name));
    EXPECT_TRUE(windows.messages.empty());
    WriteWholeFile("copy.gmp", "");
    windows.messageAnswers = {MessageAnswer::Cancel};
    EXPECT_FALSE(ConfirmOverwrite(platform, windows, "copy", WindowId::Name));
    ASSERT_EQ(windows.messages.size(), 1u);
    // The caller's window is passed on as the owner, so the same question serves the name dialog
    // as well as the settings dialog.
    EXPECT_EQ(windows.messages[0].owner, WindowId::Name);
}

}  // namespace
}  // namespace kelvaro
