// The settings dialog: keys pressed in the key grid, typed button names,
// right-clicks, and edits that refuse what CP932 cannot hold.

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "ShellFixture.h"

namespace kelvaro::testing {
namespace {

// Each test queues its script with WhenModal and then clicks SetGame, whose click returns only
// after the dialog has closed, so the script runs inside the dialog's modal loop. Keys and clicks
// go in through the widgets, and the results are read from the logic's record, which already
// changes while the dialog is open. What stands there after the click returns is what confirming
// or cancelling left.
class SettingsDialogViewTest : public ShellTest {
protected:
    // Opens the settings dialog with SetGame, runs `act` inside it, and ends
    // it with Cancel.
    void InDialog(std::function<void(QWidget& dialog)> act) {
        Start();
        // Queued before the click below: the click blocks in the modal loop, and a script queued
        // after it would never run while the dialog is open. A failed ASSERT in `act` returns from
        // `act` alone, so Cancel is still clicked and the loop ends.
        WhenModal([this, act](QWidget& dialog) {
            EXPECT_EQ(&dialog, &shell.SettingsWindow());
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            act(dialog);
            Control<QPushButton>(dialog, "Cansel").click();
        });
        Control<QPushButton>(shell.Main(), "SetGame").click();
    }

    const TextTable& Keys() { return shell.Logic().Record().keys; }
    ui::GridCell Current() { return {Keys().CurrentColumn(), Keys().CurrentRow()}; }

    void Press(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&KeyGrid(), static_cast<Qt::Key>(qtKey), modifiers);
    }
};

struct KeyCase {
    const char* label;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    const char* name;  // UTF-8; empty = the cell is emptied and the cell stays
};

TEST_F(SettingsDialogViewTest, KeysArePutInByNameAndTheCellMovesOn) {
    const KeyCase cases[] = {
        {"F5", Qt::Key_F5, Qt::NoModifier, "F5"},
        {"letter", Qt::Key_A, Qt::NoModifier, "A"},
        {"digit", Qt::Key_7, Qt::NoModifier, "7"},
        {"keypad separator", Qt::Key_Comma, Qt::KeypadModifier, "L"},
        {"keypad digit", Qt::Key_3, Qt::KeypadModifier, "Numpad3"},
        // Keys the grid would use itself are the player's keys too.
        {"arrow", Qt::Key_Left, Qt::NoModifier, "←"},
        {"Enter", Qt::Key_Return, Qt::NoModifier, "Enter"},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, "Esc"},
        {"PageUp", Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
        {"right Shift", Qt::Key_Shift, Qt::NoModifier, "右Shift"},
        {"Shift held", Qt::Key_B, Qt::ShiftModifier, "右Shift"},
        {"Pause", Qt::Key_Pause, Qt::NoModifier, ""},
    };
    InDialog([&](QWidget& dialog) {
        ui::TextGridView& grid = KeyGrid();
        for (const KeyCase& c : cases) {
            SCOPED_TRACE(c.label);
            // Gives each case a cell its press must change. Both Shift cases expect 右Shift, so
            // without the reset the second would pass even if its press did nothing.
            shell.Logic().SettingsDialog().SetKeyCell(2, 3, "old");
            ClickCell(grid, 2, 3, Qt::LeftButton);
            Press(c.qtKey, c.modifiers);
            EXPECT_EQ(Keys().Cell(2, 3), Cp932(c.name));
            // F5 has a name, so the current cell goes from (2, 3) to (2, 4); Pause has none, so
            // the cell becomes empty and (2, 3) stays current.
            const bool moves = *c.name != '\0';
            EXPECT_EQ(Current().row, moves ? 4 : 3);
            EXPECT_EQ(grid.currentIndex(), grid.Model().IndexOfCell(2, moves ? 4 : 3));
            EXPECT_EQ(dialog.focusWidget(), &grid);  // Tab did not move on
            EXPECT_TRUE(dialog.isVisible());
        }
        platform.asyncLeft[0xA0] = 1;  // the left Shift key is the one down
        ClickCell(grid, 2, 3, Qt::LeftButton);
        Press(Qt::Key_Shift);
        EXPECT_EQ(Keys().Cell(2, 3), Cp932("左Shift"));
    });
}

TEST_F(SettingsDialogViewTest, AdvanceGoesToTheNextPlayerAndWrapsAfterTheLast) {
    InDialog([&](QWidget&) {
        SavePicture(shell.SettingsWindow(), "settings-dialog");
        // A new game's two players and six buttons show columns 0..2, rows 0..6.
        ClickCell(KeyGrid(), 1, 6, Qt::LeftButton);
        // Row 6 is the last button, so the move goes on to the next column, to row 1 and not 0,
        // because row 0 holds the player headings: (1, 6) leads to (2, 1).
        Press(Qt::Key_Z);
        EXPECT_EQ(Current().column, 2);
        EXPECT_EQ(Current().row, 1);
        ClickCell(KeyGrid(), 2, 6, Qt::LeftButton);
        // Column 2 is the last player, so the move wraps to column 1; column 0 holds the button
        // names.
        Press(Qt::Key_X);
        EXPECT_EQ(Current().column, 1);
        EXPECT_EQ(Current().row, 1);
    });
}

TEST_F(SettingsDialogViewTest, ButtonNamesAreTypedAndRightClicksClearOnlyKeyCells) {
    InDialog([&](QWidget&) {
        ui::TextGridView& grid = KeyGrid();
        ClickCell(grid, 0, 5, Qt::LeftButton);
        Type(grid, "ジャンプ");
        auto* editor = grid.findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor commits from the event loop.
        EXPECT_TRUE(SpinUntil([&] { return Keys().Cell(0, 5) == Cp932("ジャンプ"); }));
        // A typed name does not move the current cell on, unlike a key put in.
        EXPECT_EQ(Current().row, 5);

        shell.Logic().SettingsDialog().SetKeyCell(1, 2, "Z");
        grid.Refresh();
        ClickCell(grid, 1, 2, Qt::RightButton);
        ClickCell(grid, 0, 2, Qt::RightButton);
        // Row 0 of the key table is shown as the grid's horizontal header, so the heading in cell
        // (1, 0) is right-clicked there, 5 pixels inside section 1.
        QHeaderView& players = *grid.horizontalHeader();
        QTest::mouseClick(players.viewport(), Qt::RightButton, {},
                          QPoint(players.sectionViewportPosition(1) + 5, 5));
        EXPECT_EQ(Keys().Cell(1, 2), "");
        EXPECT_EQ(Keys().Cell(0, 2), Cp932("↑"));
        EXPECT_EQ(Keys().Cell(1, 0), Cp932("１Ｐ"));
        // The right-clicks left the current cell where the typed name was, at (0, 5).
        EXPECT_EQ(Current().column, 0);
        EXPECT_EQ(Current().row, 5);
    });
}

TEST_F(SettingsDialogViewTest, EnterConfirmsAndEscCancelsExceptWhereTheyAreKeysOrText) {
    Start();
    WhenModal([this](QWidget& dialog) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(Control<QPushButton>(dialog, "Cansel").text(), QString("キャンセル"));
        // A key put in, and Enter where it is not a confirmation.
        shell.Logic().SettingsDialog().SelectKeyCell(1, 1);
        // In a player's column Enter is itself a key and is stored under that name; below, in
        // column 0, it must leave the dialog open too.
        Press(Qt::Key_Return);
        shell.Logic().SettingsDialog().SelectKeyCell(0, 1);
        Press(Qt::Key_Return);
        auto& memo = Control<QPlainTextEdit>(dialog, "Memo1");
        memo.setFocus();
        QTest::keyClick(&memo, Qt::Key_Return);
        EXPECT_EQ(memo.toPlainText(), QString("\n"));
        ASSERT_TRUE(dialog.isVisible());
        QTest::keyClick(&Control<QLineEdit>(dialog, "Title"), Qt::Key_Return);
        // Without this way out a dialog left open would keep the click on SetGame from returning,
        // and the test would hang instead of failing.
        if (dialog.isVisible()) {
            ADD_FAILURE() << "Enter in the game's name left the dialog open";
            Control<QPushButton>(dialog, "Cansel").click();
        }
    });
    Control<QPushButton>(shell.Main(), "SetGame").click();
    EXPECT_EQ(Keys().Cell(1, 1), "Enter");  // confirmed: kept

    WhenModal([this](QWidget& dialog) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        shell.Logic().SettingsDialog().SelectKeyCell(1, 1);
        // F5 goes into the live record at once, over the Enter confirmed before; the Esc in the
        // title must bring Enter back.
        Press(Qt::Key_F5);
        QTest::keyClick(&Control<QLineEdit>(dialog, "Title"), Qt::Key_Escape);
        if (dialog.isVisible()) {
            ADD_FAILURE() << "Esc left the dialog open";
            Control<QPushButton>(dialog, "Cansel").click();
        }
    });
    Control<QPushButton>(shell.Main(), "SetGame").click();
    EXPECT_EQ(Keys().Cell(1, 1), "Enter");  // cancelled: the game as it was
}

TEST_F(SettingsDialogViewTest, SpinnersAndTheSwitchKeyListEditTheRecordLive) {
    InDialog([&](QWidget& dialog) {
        const GameRecord& record = shell.Logic().Record();
        auto& players = Control(dialog, "UpDown");
        auto arrows = players.findChildren<QToolButton*>();
        ASSERT_EQ(arrows.size(), 2);
        QToolButton* up = arrows[0]->arrowType() == Qt::UpArrow ? arrows[0] : arrows[1];
        // From 2 players five clicks would give 7, but the count stops at 5.
        for (int i = 0; i < 5; ++i) up->click();
        EXPECT_EQ(record.playerCount, 5);  // stops at its end
        EXPECT_EQ(Control<QLabel>(dialog, "PlayerLabel").text(), QString("5"));
        EXPECT_EQ(KeyGrid().model()->columnCount(), 6);

        auto& buttons = Control(dialog, "UpDownB");
        buttons.setFocus();
        QTest::keyClick(&buttons, Qt::Key_Down);
        EXPECT_EQ(record.buttonCount, 5);
        EXPECT_EQ(Control<QLabel>(dialog, "ButtonLabel").text(), QString("5"));
        // Only the buttons count as rows, since the headings are in the header view.
        EXPECT_EQ(KeyGrid().model()->rowCount(), 5);

        auto& kind = Control<QComboBox>(dialog, "SetType");
        kind.setFocus();
        QTest::keyClick(&kind, Qt::Key_Down);
        EXPECT_EQ(record.switchKeyKind, 1);
        EXPECT_EQ(kind.currentText(), QString("キーボード 1～9"));
    });
}

TEST_F(SettingsDialogViewTest, ACharacterCp932CannotHoldIsRefusedWithABox) {
    InDialog([&](QWidget& dialog) {
        auto& title = Control<QLineEdit>(dialog, "Title");
        title.setFocus();
        // Puts the cursor at the end with nothing selected, so that the typing adds to the name
        // and does not replace it.
        title.end(false);
        Type(title, "ab");
        // Nothing may run the event loop between this and the typing. The poll takes whatever
        // visible modal widget it finds first, and until the box opens that is the settings dialog
        // itself, which AnswerBox would report as a failure and close.
        AnswerBox("OK");
        Type(title, "한");
        EXPECT_EQ(title.text(), QString("新規ゲームab"));
        EXPECT_EQ(shell.Logic().Record().name, Cp932("新規ゲームab"));

        auto& memo = Control<QPlainTextEdit>(dialog, "Memo1");
        memo.setFocus();
        Type(memo, "一行目\n二行目");
        AnswerBox("OK");
        Type(memo, "😀");
        EXPECT_EQ(memo.toPlainText(), QString("一行目\n二行目"));
        EXPECT_EQ(shell.Logic().Record().comment, Cp932("一行目\r\n二行目"));
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, QString("この文字は使えません"));
    EXPECT_EQ(boxes[0].caption, QString("エラー"));
}

}  // namespace
}  // namespace kelvaro::testing
