// The main window on Win32: its layout, the game list, the assignment grid
// and the idle turns that write into it.

#include <cstdio>
#include <vector>

#include "WindowFixture.h"
#include "WindowPicture.h"
#include "ui/win32/WindowScale.h"

namespace kelvaro::testing {

namespace {

using namespace ui;
using namespace ui::win32;

// GetWindowRect answers in screen coordinates. MapWindowPoints with a null source window maps from
// the screen, and the count of 2 makes it treat the RECT as its two corners, so the result is in
// the parent's client area and can be compared with layout numbers.
RECT PlaceInParent(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Gives the centre of a cell packed as a mouse message's lParam, x in the low word and y in the
// high one. A cell from (100, 50) to (164, 74) gives (132, 62). The point is relative to the grid,
// so the message must go to the grid's own handle.
LPARAM PointOf(const RECT& cell) {
    return MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
}

using MainWindowViewTest = Win32WindowTest;

TEST_F(MainWindowViewTest, StartUpInAnEmptyFolderShowsTheDefaultGameInTheWindowsLayout) {
    MainWindow& main = shell->Main();
    const HWND window = main.Handle();
    EXPECT_EQ(WindowTextOf(window), Wide("Kelvaro　ver1.0"));
    // The table's pixels at 96 dpi, scaled at any other.
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, Scaled(873, main.LayoutDpi()));
    EXPECT_EQ(client.bottom, Scaled(655, main.LayoutDpi()));

    const HWND list = main.Control(kMainFileList);
    EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(ListItem(list, 0), Wide("新規ゲーム"));
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(platform.FileExists(Cp932("新規ゲーム.gmp")));

    const HWND grid = main.Control(kMainGrid);
    EXPECT_EQ(GridText(grid, 1, 0), Wide("タイプ 1"));
    EXPECT_EQ(GridText(grid, 9, 0), Wide("タイプ 9"));
    EXPECT_EQ(GridText(grid, 0, 1), Wide("設定状況"));
    EXPECT_EQ(GridText(grid, 0, 2), Wide("←"));
    // Row 0 holds the titles and row 1 the status, so the first button is row 2 and the sixth is
    // row 7, which makes eight items.
    EXPECT_EQ(SendMessageW(grid, LVM_GETITEMCOUNT, 0, 0), 8);  // 6 buttons

    struct Placed {
        int id;
        RECT bounds;
        const char* text;
    };
    // Each bounds entry is left, top, right, bottom in the client area of the control's parent, as
    // PlaceInParent gives it. An empty text means that the control has no caption to compare, as
    // with the grid and the list.
    const Placed placed[] = {
        {kMainGrid, {153, 49, 873, 505}, ""},
        {kMainFileList, {8, 57, 137, 646}, ""},
        {kMainSetGame, {32, 16, 107, 41}, "設定"},
        {kMainAddGame, {128, 16, 203, 41}, "追加"},
        {kMainCopyGame, {224, 16, 299, 41}, "複製"},
        {kMainDelGame, {320, 16, 395, 41}, "削除"},
        {kMainShiftPad, {664, 24, 857, 41}, "同じパッドを２人以上で使わない"},
        {kMainFollowFront, {648, 4, 857, 21}, "前面のゲームに合わせて切り替える"},
    };
    for (const Placed& control : placed) {
        const HWND handle = main.Control(control.id);
        const RECT bounds = PlaceInParent(handle);
        EXPECT_EQ(bounds.left, control.bounds.left) << control.id;
        EXPECT_EQ(bounds.top, control.bounds.top) << control.id;
        EXPECT_EQ(bounds.right, control.bounds.right) << control.id;
        EXPECT_EQ(bounds.bottom, control.bounds.bottom) << control.id;
        if (*control.text != '\0') {
            EXPECT_EQ(WindowTextOf(handle), Wide(control.text));
        }
    }
    EXPECT_EQ(SendMessageW(main.Control(kMainShiftPad), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(main.Control(kMainFollowFront), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(WindowTextOf(main.Control(kMainCommentCaption)), Wide("コメント"));
    EXPECT_EQ(WindowTextOf(main.Control(kMainSelectLabel)), Wide("設定方法：F1～F9"));

    // Tab order: Grid, the list, then SetGame, AddGame, DelGame, CopyGame,
    // ShiftPad, FollowFront.
    const int order[] = {kMainGrid,     kMainFileList, kMainSetGame,     kMainAddGame, kMainDelGame,
                         kMainCopyGame, kMainShiftPad, kMainFollowFront, kMainGrid};
    // Each entry is checked against the one after it. The grid stands at both ends of the array,
    // so the last pair also proves that Tab wraps from the last control to the first. The bound `i
    // + 1` keeps the look-ahead inside the array.
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        EXPECT_EQ(GetNextDlgTabItem(window, main.Control(order[i]), FALSE),
                  main.Control(order[i + 1]))
            << "after " << order[i];
    }

    // scripts/windows-picture.sh asks for the picture of the window in docs/.
    wchar_t picture[MAX_PATH] = {};
    // GetEnvironmentVariableW returns 0 when the variable is not set, so an ordinary run skips the
    // picture and the test ends here.
    if (GetEnvironmentVariableW(L"KELVARO_WINDOWS_PICTURE", picture, MAX_PATH) > 0) {
        RunFor(500);
        // The variable holds a Unix path. Wine maps its Z: drive to the root of the file system by
        // default, so the prefix makes a path that Win32 calls can open.
        EXPECT_TRUE(SaveWindowPicture(window, L"Z:" + std::wstring(picture)));
        RECT frame;
        GetWindowRect(window, &frame);
        RECT work;
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        std::printf(
            "kelvaro: main window %ldx%ld at %d dpi (laid out at %d) in a %ldx%ld work area\n",
            frame.right - frame.left, frame.bottom - frame.top, WindowDpi(window), main.LayoutDpi(),
            work.right - work.left, work.bottom - work.top);
    }
}

// Moved to a monitor of another scale, the window takes the place the
// system suggests and lays its controls, fonts and grid out anew.
TEST_F(MainWindowViewTest, AChangeOfDpiRelaysTheWindowOutAtTheNewScale) {
    MainWindow& main = shell->Main();
    const HWND window = main.Handle();
    const int before = main.LayoutDpi();
    // A step of a quarter, in whole numbers: 96 dpi becomes 120.
    const int after = before * 5 / 4;
    RECT suggested;
    // The window's present rectangle serves as the suggestion, so the larger client area expected
    // below cannot come from the suggested size; it has to come from the layout.
    GetWindowRect(window, &suggested);
    // WM_DPICHANGED carries the x dpi in the low word and the y dpi in the high word. It is sent,
    // not posted, so the window has handled it by the time the measurements start.
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(after, after),
                 reinterpret_cast<LPARAM>(&suggested));

    // A 1024x768 desktop may not hold the whole of it: fitted, but grown.
    const int layoutDpi = main.LayoutDpi();
    EXPECT_GT(layoutDpi, before);
    EXPECT_LE(layoutDpi, after);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, Scaled(873, layoutDpi));
    EXPECT_EQ(client.bottom, Scaled(655, layoutDpi));
    const RECT list = PlaceInParent(main.Control(kMainFileList));
    EXPECT_EQ(list.left, Scaled(8, layoutDpi));
    // The sum is 57, the list's top in the start-up test. It is scaled as one number, since
    // scaling 49 and 8 apart could round differently.
    EXPECT_EQ(list.top, Scaled(49 + 8, layoutDpi));
    EXPECT_EQ(list.bottom - list.top, Scaled(589, layoutDpi));
    const RECT cell = main.Grid().CellRect({1, 1});
    EXPECT_EQ(cell.right - cell.left, Scaled(64, layoutDpi));
    EXPECT_EQ(cell.bottom - cell.top, Scaled(24, layoutDpi));
    LOGFONTW font = {};
    // WM_GETFONT only lends the control's font, so it is not deleted here; GetObjectW copies its
    // description into `font`.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(main.Control(kMainSetGame), WM_GETFONT, 0, 0)),
               sizeof font, &font);
    // A negative lfHeight asks for a character height without the internal leading, so 12 pixels
    // at 96 dpi are -12, and at 120 dpi -15.
    EXPECT_EQ(font.lfHeight, -Scaled(12, layoutDpi));
    // The caption of a label keeps its text's size in the new font.
    RECT label;
    GetWindowRect(main.Control(kMainCommentCaption), &label);
    EXPECT_GE(label.bottom - label.top, Scaled(12, layoutDpi));
}

// A game run as administrator drops Kelvaro's keys: the caption says so
// until a game that takes them is in front.
TEST_F(MainWindowViewTest, TheCaptionSaysWhenTheGameInFrontRefusesKeys) {
    // A second top-level window plays the game. STATIC is a class the system registers itself, so
    // the test needs no window procedure of its own for it.
    const HWND game = CreateWindowExW(0, L"STATIC", L"Game", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                      200, 100, nullptr, nullptr, nullptr, nullptr);
    const std::wstring plain = Wide("Kelvaro　ver1.0");
    const std::wstring refused = plain + Wide(
                                             "　－　管理者として動くゲームにはキーを送れません。"
                                             "Kelvaro も管理者として起動してください");
    platform.foregroundRefusesKeys = true;
    SetForegroundWindow(game);
    // The test never tells the main window about the change. It only sets the platform's answer
    // and the window in front, so the caption has to follow while the loop runs, within what
    // RunUntil allows.
    EXPECT_TRUE(RunUntil([&] { return WindowTextOf(shell->Main().Handle()) == refused; }));
    platform.foregroundRefusesKeys = false;
    // The game stays in front here and only the platform's answer changes. Comparing with the
    // whole plain caption shows that the notice is taken off again, not just replaced.
    EXPECT_TRUE(RunUntil([&] { return WindowTextOf(shell->Main().Handle()) == plain; }));
    DestroyWindow(game);
}

TEST_F(MainWindowViewTest, ClicksSelectCellsAndARightClickClearsOnlyCellsAndTheMapping) {
    TextGrid& grid = shell->Main().Grid();
    MainWindowModel& model = shell->Logic().MainWindow();
    model.Grid().SetCell(1, 2, Cp932("PAD 0←"));
    model.Grid().SetCell(1, 1, Cp932("1P"));
    // The two cells were written to the model directly, so the view is brought up to date before
    // the clicks and the texts read back below.
    shell->Main().Refresh();

    SendMessageW(grid.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, PointOf(grid.CellRect({3, 4})));
    EXPECT_EQ(model.Grid().Table().CurrentColumn(), 3);
    EXPECT_EQ(model.Grid().Table().CurrentRow(), 4);
    // Header cells cannot be selected.
    SendMessageW(grid.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, PointOf(grid.CellRect({0, 2})));
    EXPECT_EQ(model.Grid().Table().CurrentColumn(), 3);

    // Three cells of column 1 are told apart: the title in row 0 is clicked and stays, the mapping
    // in row 2 is clicked and empties, and the "1P" in row 1 is not clicked and must survive its
    // neighbour's clearing.
    SendMessageW(grid.Handle(), WM_RBUTTONDOWN, MK_RBUTTON, PointOf(grid.CellRect({1, 0})));
    EXPECT_EQ(GridText(grid.Handle(), 1, 0), Wide("タイプ 1"));
    SendMessageW(grid.Handle(), WM_RBUTTONDOWN, MK_RBUTTON, PointOf(grid.CellRect({1, 2})));
    EXPECT_EQ(GridText(grid.Handle(), 1, 2), L"");
    EXPECT_EQ(GridText(grid.Handle(), 1, 1), L"1P");
    // The right button does not move the selection.
    EXPECT_EQ(model.Grid().Table().CurrentColumn(), 3);
    EXPECT_EQ(model.Grid().Table().CurrentRow(), 4);
}

TEST_F(MainWindowViewTest, ClickingTheFollowBoxTurnsFollowingOffAndOnAgain) {
    MainWindowModel& model = shell->Logic().MainWindow();
    const HWND box = shell->Main().Control(kMainFollowFront);
    // The first click is expected to turn following off, which only means something if it starts
    // on, so the test stops here otherwise.
    ASSERT_TRUE(model.FollowsFront());
    SendMessageW(box, BM_CLICK, 0, 0);
    EXPECT_TRUE(RunUntil([&] { return !model.FollowsFront(); }));
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    SendMessageW(box, BM_CLICK, 0, 0);
    EXPECT_TRUE(RunUntil([&] { return model.FollowsFront(); }));
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(MainWindowViewTest, IdleTurnsShowASwitchKeyInTheStatusRow) {
    const HWND grid = shell->Main().Control(kMainGrid);
    // No key message is sent. The key is only set as down in the platform, and a turn of the loop
    // has to notice it: F2 marks column 2 for player 1.
    platform.SetKeyDown(VK_F2, true);
    EXPECT_TRUE(RunUntil([&] { return GridText(grid, 2, 1) == L"1P"; }));
    // F2 goes up before Shift goes down, so that the next turns see Shift with F3 alone. That
    // marks column 3 as "2P", while column 2 keeps its "1P".
    platform.SetKeyDown(VK_F2, false);
    platform.SetKeyDown(VK_LSHIFT, true);
    platform.SetKeyDown(VK_F3, true);
    EXPECT_TRUE(RunUntil([&] { return GridText(grid, 3, 1) == L"2P"; }));
    EXPECT_EQ(GridText(grid, 2, 1), L"1P");
}

TEST_F(MainWindowViewTest, ListSelectionSavesTheGameLeftAndLoadsTheOneChosen) {
    // The second game is a byte copy of the default one under another name, so the two files
    // differ later only by what the test changes.
    WriteWholeFile(Cp932("あ.gmp"), ReadWholeFile(Cp932("新規ゲーム.gmp")));
    shell->Logic().MainWindow().Library().LoadGameList(Cp932("新規ゲーム"));
    shell->Main().Refresh();
    const HWND list = shell->Main().Control(kMainFileList);
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(ListItem(list, 0), Wide("あ"));
    // This edit exists only in memory until the selection changes, which makes it the mark to look
    // for in the file of the game that is left.
    shell->Logic().MainWindow().Grid().SetCell(4, 3, Cp932("PAD 1-2"));

    // LB_SETCURSEL moves the selection without notifying the parent, so the LBN_SELCHANGE that a
    // user's click would cause is sent by hand.
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    SendMessageW(shell->Main().Handle(), WM_COMMAND, MAKEWPARAM(kMainFileList, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    EXPECT_EQ(shell->Logic().MainWindow().Library().CurrentGameName(), Cp932("あ"));
    // The mark is looked for in the old game's file, not the new one's: the edit has to be written
    // under the name it was made in before the other game becomes current.
    EXPECT_NE(ReadWholeFile(Cp932("新規ゲーム.gmp")).find(Cp932("PAD 1-2")), std::string::npos);
}

}  // namespace

}  // namespace kelvaro::testing
