// The settings and name dialogs on Win32, run modally from the main window's
// commands and driven from a helper thread while the command waits.

#include <vector>

#include "WindowFixture.h"

namespace kelvaro::testing {

namespace {

using namespace ui;
using namespace ui::win32;

// The centre of a cell as a mouse lParam, in the client coordinates of the grid the message is
// sent to.
LPARAM PointOf(const RECT& cell) {
    return MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
}

// The lParam of a key message: repeat count 1 and the scan code.
LPARAM KeyFlags(UINT scanCode, bool extended = false) {
    // The scan code fills bits 16 to 23 and bit 24 marks an extended key. The right Alt, scan code
    // 0x38 and extended, gives 0x01380001; without bit 24 the same code is the left Alt.
    return static_cast<LPARAM>(1 | (scanCode << 16) | (extended ? 1 << 24 : 0));
}

// Two threads meet in these tests. The test's own thread runs the loop in which the dialog lives,
// and the helper of a WhenReady acts on the dialog meanwhile. The helper therefore only records
// what it sees, and the expectations are checked afterwards on the test's thread.
class SettingsDialogTest : public Win32WindowTest {
protected:
    // Visibility is what counts as open, not the existence of a window behind the handle.
    bool SettingsOpen() { return IsWindowVisible(shell->SettingsWindow().Handle()) != FALSE; }
    bool NameOpen() { return IsWindowVisible(shell->NameWindow().Handle()) != FALSE; }
    // Posts a key down and up to the key grid from the helper thread, as the
    // keyboard does: through the loop and the dialog manager. Waits (bounded)
    // until `column`, `row` reads `expected` and gives what it reads.
    std::wstring PressKey(HWND grid, UINT key, LPARAM flags, int column, int row,
                          const std::wstring& expected, bool system = false) {
        PostMessageW(grid, system ? WM_SYSKEYDOWN : WM_KEYDOWN, key, flags);
        // Bits 30 and 31 say that the key was down before and is now being released, as they do in
        // every real key-up.
        PostMessageW(grid, system ? WM_SYSKEYUP : WM_KEYUP, key, flags | (3u << 30));
        // When the time runs out, the method still returns what the cell reads, so a key that was
        // not taken shows up as a wrong text in the final comparison and not as a hang.
        const ULONGLONG deadline = GetTickCount64() + 2000;
        while (KeyCell(column, row) != expected && GetTickCount64() < deadline) Sleep(5);
        // The key-up has moved the cell on once the cell shows the key.
        Sleep(20);
        return KeyCell(column, row);
    }
    std::wstring KeyCell(int column, int row) {
        return GridText(shell->SettingsWindow().Control(kSettingsGrid), column, row);
    }
};

TEST_F(SettingsDialogTest, TheDialogHasTheLayoutTextsAndTabOrderAndCancelKeepsTheGame) {
    SettingsDialog& dialog = shell->SettingsWindow();
    std::vector<HWND> tabOrder;
    std::wstring caption;
    RECT client = {};
    std::wstring counts;
    // The helper is set up before the click, because the test's thread is busy in the dialog's
    // loop from then on. It fills the locals by reference; they are declared before it and so
    // outlive it.
    WhenReady act([&] { return SettingsOpen(); },
                  [&] {
                      const HWND window = dialog.Handle();
                      caption = WindowTextOf(window);
                      GetClientRect(window, &client);
                      counts = WindowTextOf(dialog.Control(kSettingsPlayerLabel)) + L"," +
                               WindowTextOf(dialog.Control(kSettingsButtonLabel));
                      HWND control = dialog.Control(kSettingsGrid);
                      // Ten steps for nine controls: the tenth entry has to be the grid again,
                      // which proves that the order wraps.
                      for (int i = 0; i < 10; ++i) {
                          tabOrder.push_back(control);
                          control = GetNextDlgTabItem(window, control, FALSE);
                      }
                      Click(window, kSettingsCancel);
                  });
    Click(shell->Main().Handle(), kMainSetGame);
    // Both conditions are needed. Before the dialog opens it also counts as not open, and once the
    // helper has acted the dialog may still be closing.
    ASSERT_TRUE(RunUntil([&] { return act.Acted() && !SettingsOpen(); }));

    EXPECT_EQ(caption, Wide("Kelvaro ゲーム設定：新規ゲーム"));
    EXPECT_EQ(client.right, 461);
    EXPECT_EQ(client.bottom, 637);
    EXPECT_EQ(counts, L"2,6");
    const int order[] = {kSettingsGrid,    kSettingsTitle, kSettingsUpDown, kSettingsUpDownB,
                         kSettingsSetType, kSettingsOk,    kSettingsCancel, kSettingsMemo1,
                         kSettingsClass,   kSettingsGrid};
    // The loop below indexes `order` by the size of `tabOrder`, so a difference in length must end
    // the test first.
    ASSERT_EQ(tabOrder.size(), std::size(order));
    for (size_t i = 0; i < tabOrder.size(); ++i) {
        EXPECT_EQ(tabOrder[i], dialog.Control(order[i])) << i;
    }
    EXPECT_EQ(shell->Logic().MainWindow().Library().CurrentGameName(), Cp932("新規ゲーム"));
    EXPECT_EQ(GetActiveWindow(), shell->Main().Handle());
}

TEST_F(SettingsDialogTest, KeysArePutInByNameTheCellMovesOnAndRightClicksClearOnlyKeys) {
    platform.asyncLeft[VK_LSHIFT] = 0;  // a Shift seen now is the right one
    std::vector<std::wstring> seen;
    WhenReady act(
        [&] { return SettingsOpen(); },
        [&] {
            TextGrid& grid = shell->SettingsWindow().Grid();
            const HWND handle = grid.Handle();
            // The click makes column 2, row 3 current. The four keys that follow fill rows 3, 4, 5
            // and 6, each relying on the key before it having moved the cell on by one.
            SendMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, PointOf(grid.CellRect({2, 3})));
            seen.push_back(PressKey(handle, VK_F5, KeyFlags(0x3F), 2, 3, L"F5"));
            seen.push_back(PressKey(handle, 'A', KeyFlags(0x1E), 2, 4, L"A"));
            // Windows sends VK_SHIFT for either Shift key in a key message, so the side has to be
            // found by other means; scan code 0x36 is the right one.
            seen.push_back(PressKey(handle, VK_SHIFT, KeyFlags(0x36), 2, 5, Wide("右Shift")));
            // Alt comes as a system key and must not reach the menu.
            seen.push_back(
                PressKey(handle, VK_MENU, KeyFlags(0x38, true), 2, 6, Wide("右Alt"), true));
            // Last row of the last player: the advance wraps to (1, 1).
            const auto& keys = shell->Logic().Record().keys;
            // With 2 players and 6 buttons, column 2, row 6 is the last key cell, so after the
            // right Alt there is no row or column left to move on to.
            seen.push_back(std::to_wstring(keys.CurrentColumn()) + L"," +
                           std::to_wstring(keys.CurrentRow()));
            // Tab in a player column is a key like the others.
            seen.push_back(PressKey(handle, VK_TAB, KeyFlags(0x0F), 1, 1, L"Tab"));
            // Pause has no name: the cell empties and stays current.
            SendMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, PointOf(grid.CellRect({2, 3})));
            // The cell still holds the "F5" from the first step, so waiting for an empty text
            // really waits for Pause to be handled. The row is recorded next to the text: "|3"
            // means emptied and not moved on.
            PressKey(handle, VK_PAUSE, KeyFlags(0x45), 2, 3, L"");
            seen.push_back(KeyCell(2, 3) + L"|" + std::to_wstring(keys.CurrentRow()));
            SendMessageW(handle, WM_RBUTTONDOWN, MK_RBUTTON, PointOf(grid.CellRect({2, 4})));
            SendMessageW(handle, WM_RBUTTONDOWN, MK_RBUTTON, PointOf(grid.CellRect({0, 1})));
            SendMessageW(handle, WM_RBUTTONDOWN, MK_RBUTTON, PointOf(grid.CellRect({1, 0})));
            // Only the first of the three clicked cells is a key, the "A" of row 4. The button
            // name in column 0 and the player's title in row 0 must keep their texts, which gives
            // "|←|１Ｐ".
            seen.push_back(KeyCell(2, 4) + L"|" + KeyCell(0, 1) + L"|" + KeyCell(1, 0));
            Click(shell->SettingsWindow().Handle(), kSettingsCancel);
        });
    Click(shell->Main().Handle(), kMainSetGame);
    ASSERT_TRUE(RunUntil([&] { return act.Acted() && !SettingsOpen(); }));

    const std::vector<std::wstring> expected = {
        L"F5", L"A", Wide("右Shift"), Wide("右Alt"), L"1,1", L"Tab", L"|3", Wide("|←|１Ｐ"),
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(SettingsDialogTest, SpinnersTheListAndTypedButtonNamesEditTheRecordLive) {
    SettingsDialog& dialog = shell->SettingsWindow();
    const GameRecord& record = shell->Logic().Record();
    std::vector<std::wstring> seen;
    // Waits up to two seconds and then asks once more. The callers do not look at the result,
    // because a wait that failed leaves a wrong entry in `seen`.
    auto waitFor = [](const std::function<bool()>& condition) {
        const ULONGLONG deadline = GetTickCount64() + 2000;
        while (!condition() && GetTickCount64() < deadline) Sleep(5);
        return condition();
    };
    WhenReady act(
        [&] { return SettingsOpen(); },
        [&] {
            // Clicks on the upper arrow step the spinner and stop at its end.
            const HWND players = dialog.Control(kSettingsUpDown);
            // The game starts with 2 players, so three clicks reach 5 and the other three must
            // change nothing.
            for (int i = 0; i < 6; ++i) {
                SendMessageW(players, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 4));
                SendMessageW(players, WM_LBUTTONUP, 0, MAKELPARAM(8, 4));
            }
            waitFor([&] { return WindowTextOf(dialog.Control(kSettingsPlayerLabel)) == L"5"; });
            // The record, the label and the key table have to agree: 5 players, the text "5", and
            // 6 columns, one for each player and one for the button names.
            seen.push_back(std::to_wstring(record.playerCount) + L"," +
                           WindowTextOf(dialog.Control(kSettingsPlayerLabel)) + L"," +
                           std::to_wstring(record.keys.ColumnCount()));
            // CB_SETCURSEL does not notify the parent, so the selection change is sent by hand.
            // The record is then expected to hold the chosen index, 2.
            SendMessageW(dialog.Control(kSettingsSetType), CB_SETCURSEL, 2, 0);
            SendMessageW(dialog.Handle(), WM_COMMAND, MAKEWPARAM(kSettingsSetType, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(dialog.Control(kSettingsSetType)));
            seen.push_back(std::to_wstring(record.switchKeyKind));
            // A key-down in column 0 lets the cell be typed into.
            TextGrid& grid = dialog.Grid();
            SendMessageW(grid.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, PointOf(grid.CellRect({0, 5})));
            // As an input method types: a key-down it keeps, then the characters.
            PostMessageW(grid.Handle(), WM_KEYDOWN, VK_PROCESSKEY, KeyFlags(0x19));
            // Each of these characters is a single UTF-16 unit and so fits one WM_CHAR. They are
            // posted after the key-down, and the queue keeps that order, so the cell is ready for
            // typing when the first one arrives.
            for (wchar_t typed : std::wstring(L"パンチ")) {
                PostMessageW(grid.Handle(), WM_CHAR, typed, KeyFlags(0x19));
            }
            waitFor([&] { return KeyCell(0, 5) == L"パンチ"; });
            seen.push_back(KeyCell(0, 5));
            Click(dialog.Handle(), kSettingsCancel);
        });
    Click(shell->Main().Handle(), kMainSetGame);
    ASSERT_TRUE(RunUntil([&] { return act.Acted() && !SettingsOpen(); }));

    const std::vector<std::wstring> expected = {L"5,5,6", L"2", L"パンチ"};
    EXPECT_EQ(seen, expected);
}

TEST_F(SettingsDialogTest, AddingAGameTakesItsNameAndARefusedCharacterIsToldInABox) {
    // Two things wait for windows in this test: `refused` deals with the message box, while the
    // helper below drives the dialog that owns it.
    BoxAnswer refused(uiThread, IDOK);
    WhenReady act([&] { return SettingsOpen(); },
                  [&] {
                      const HWND title = shell->SettingsWindow().Control(kSettingsTitle);
                      // The é has no place in code page 932, the Japanese one, which makes it the
                      // character to be refused.
                      SendMessageW(title, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"ゲーム\u00e9"));
                      // The next title is set only after the box has been answered, or after five
                      // seconds, so that the two changes do not overlap.
                      const ULONGLONG deadline = GetTickCount64() + 5000;
                      while (!refused.Answered() && GetTickCount64() < deadline) Sleep(5);
                      SendMessageW(title, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"ゲーム２"));
                      Click(shell->SettingsWindow().Handle(), kSettingsOk);
                  });
    Click(shell->Main().Handle(), kMainAddGame);
    ASSERT_TRUE(RunUntil([&] { return act.Acted() && !SettingsOpen(); }));

    // What the box showed can be compared only if there was one, so the test stops here otherwise.
    ASSERT_TRUE(refused.Answered());
    EXPECT_EQ(refused.Seen().text, Wide("この文字は使えません"));
    EXPECT_EQ(refused.Seen().caption, Wide("エラー"));
    EXPECT_EQ(refused.Seen().owner, shell->SettingsWindow().Handle());
    EXPECT_FALSE(refused.Seen().iconShown);
    const HWND list = shell->Main().Control(kMainFileList);
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 2);
    // The index comes from the list's own selection, so this checks both that the new game is
    // listed and that it is the selected one.
    EXPECT_EQ(ListItem(list, static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0))),
              Wide("ゲーム２"));
    // This would be the file of a game with an empty name. Adding a game must not leave one
    // behind.
    EXPECT_FALSE(platform.FileExists(".gmp"));
}

TEST_F(SettingsDialogTest, CopyProposesANameInTheNameDialogAndSelectsTheCopy) {
    std::wstring proposed;
    std::wstring caption;
    RECT client = {};
    WhenReady act([&] { return NameOpen(); },
                  [&] {
                      NameDialog& dialog = shell->NameWindow();
                      caption = WindowTextOf(dialog.Handle());
                      GetClientRect(dialog.Handle(), &client);
                      // The proposal is read before the next message replaces it with the test's
                      // own name.
                      proposed = WindowTextOf(dialog.Control(kNameEdit));
                      SendMessageW(dialog.Control(kNameEdit), WM_SETTEXT, 0,
                                   reinterpret_cast<LPARAM>(L"写し"));
                      // Enter in the edit presses the default button, OK.
                      PostMessageW(dialog.Control(kNameEdit), WM_KEYDOWN, VK_RETURN,
                                   KeyFlags(0x1C));
                  });
    Click(shell->Main().Handle(), kMainCopyGame);
    ASSERT_TRUE(RunUntil([&] { return act.Acted() && !NameOpen(); }));

    EXPECT_EQ(caption, Wide("ゲーム名入力"));
    EXPECT_EQ(client.right, 328);
    EXPECT_EQ(client.bottom, 48);
    EXPECT_EQ(proposed, Wide("コピー 新規ゲーム"));
    EXPECT_EQ(shell->Logic().MainWindow().Library().CurrentGameName(), Cp932("写し"));
    // The copy has to match the original byte for byte, and the name typed in the dialog shows
    // only in the file's name.
    EXPECT_EQ(ReadWholeFile(Cp932("写し.gmp")), ReadWholeFile(Cp932("新規ゲーム.gmp")));
}

}  // namespace

}  // namespace kelvaro::testing
