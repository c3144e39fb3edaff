// The main window over the model: start-up, the assignment grid's cells,
// selection and right-clicks, and captures shown as they happen.

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "ShellFixture.h"
#include "game/Texts.h"
#include "ui/common/WindowBehaviour.h"
#include "ui/common/WindowRefresh.h"

namespace kelvaro::testing {
namespace {

using MainWindowViewTest = ShellTest;

// What a refresh asks the main window's controls to show, counted.
struct CountingView : ui::ControlView {
    int texts = 0;
    int items = 0;
    int selections = 0;
    int checks = 0;
    void ShowText(ui::ControlId, std::string_view) override { ++texts; }
    void ShowItems(ui::ControlId, std::span<const std::string>) override { ++items; }
    void ShowSelection(ui::ControlId, int) override { ++selections; }
    void ShowChecked(ui::ControlId, bool) override { ++checks; }
    void ShowValue(ui::ControlId, int) override {}
    void ShowCells(ui::ControlId) override {}
};

QString HeaderText(QHeaderView& header, int section) {
    return header.model()->headerData(section, header.orientation()).toString();
}

TEST_F(MainWindowViewTest, StartUpInAnEmptyFolderCreatesAndSelectsTheDefaultGame) {
    Start();
    ui::MainWindow& form = shell.Main();
    auto& list = Control<QListWidget>(form, "FileList");
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), QString("新規ゲーム"));
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_TRUE(platform.FileExists(Cp932("新規ゲーム.gmp")));

    EXPECT_EQ(form.windowTitle(), QString("Kelvaro　ver1.0"));
    EXPECT_EQ(form.size(), QSize(873, 655));
    EXPECT_EQ(Control<QLabel>(form, "SelectLabel").text(), QString("設定方法：F1～F9"));
    ui::TextGridView& grid = MainGrid();
    EXPECT_EQ(HeaderText(*grid.horizontalHeader(), 0), QString("タイプ 1"));
    EXPECT_EQ(HeaderText(*grid.horizontalHeader(), 8), QString("タイプ 9"));
    EXPECT_EQ(HeaderText(*grid.verticalHeader(), 0), QString("設定状況"));
    EXPECT_EQ(HeaderText(*grid.verticalHeader(), 1), QString("←"));
    EXPECT_EQ(grid.model()->rowCount(), 6 + 1);  // six buttons and the status row
    EXPECT_EQ(desktop.ActiveWindow(), WindowId::Main);
    SavePicture(form, "main-window");
}

// No control ever shows a placeholder: before the first turn (a box may
// show over the window then), after it, and when the game could not be saved.
TEST_F(MainWindowViewTest, NoLabelShowsItsOwnNameBeforeOrAfterTheFirstTurn) {
    auto placeholders = [&] {
        QStringList shown;
        for (QWidget* window :
             {static_cast<QWidget*>(&shell.Main()), static_cast<QWidget*>(&shell.SettingsWindow()),
              static_cast<QWidget*>(&shell.NameWindow())}) {
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                if (!label->objectName().isEmpty() && label->text() == label->objectName())
                    shown << label->objectName();
            }
        }
        return shown;
    };
    EXPECT_EQ(placeholders(), QStringList());
    platform.failWrites = true;  // the default game cannot be saved: a box at start
    QStringList behindTheBox = {"no box came"};
    WhenModal([&](QWidget& box) {
        behindTheBox = placeholders();
        box.close();
    });
    Start();
    EXPECT_EQ(behindTheBox, QStringList());
    EXPECT_EQ(placeholders(), QStringList());
    EXPECT_FALSE(Control<QLabel>(shell.Main(), "SelectLabel").text().isEmpty());
}

TEST_F(MainWindowViewTest, FileListRowsAreTallEnoughForTheirText) {
    Start();
    auto& list = Control<QListWidget>(shell.Main(), "FileList");
    ASSERT_GT(list.count(), 0);
    EXPECT_GE(list.visualItemRect(list.item(0)).height(), list.fontMetrics().height());
}

TEST_F(MainWindowViewTest, CurrentCellFollowsClicksAndTheModel) {
    Start();
    ui::TextGridView& grid = MainGrid();
    AssignmentGrid& assignments = shell.Logic().MainWindow().Grid();
    const TextTable& cells = assignments.Table();

    ClickCell(grid, 3, 2, Qt::LeftButton);
    EXPECT_EQ(cells.CurrentColumn(), 3);
    EXPECT_EQ(cells.CurrentRow(), 2);

    // Fixed cells cannot be selected: a click on a header leaves the cell.
    QHeaderView& types = *grid.horizontalHeader();
    QTest::mouseClick(types.viewport(), Qt::LeftButton, {},
                      QPoint(types.sectionViewportPosition(4) + 5, 5));
    EXPECT_EQ(cells.CurrentColumn(), 3);
    EXPECT_EQ(cells.CurrentRow(), 2);

    assignments.SelectCell(5, 4);
    EXPECT_TRUE(SpinUntil([&] { return grid.currentIndex() == grid.Model().IndexOfCell(5, 4); }));
}

TEST_F(MainWindowViewTest, RightClickClearsCellsAndLeavesHeadersAndSelection) {
    Start();
    ui::TextGridView& grid = MainGrid();
    AssignmentGrid& assignments = shell.Logic().MainWindow().Grid();
    const TextTable& cells = assignments.Table();
    assignments.SetCell(2, 3, "PAD 0-1");
    assignments.SetCell(1, 1, "1P");
    ClickCell(grid, 4, 2, Qt::LeftButton);
    Spin();

    ClickCell(grid, 2, 3, Qt::RightButton);
    ClickCell(grid, 1, 1, Qt::RightButton);
    EXPECT_EQ(cells.Cell(2, 3), "");
    EXPECT_EQ(cells.Cell(1, 1), "");
    EXPECT_EQ(cells.CurrentColumn(), 4);
    EXPECT_EQ(cells.CurrentRow(), 2);

    QHeaderView& types = *grid.horizontalHeader();
    QTest::mouseClick(types.viewport(), Qt::RightButton, {},
                      QPoint(types.sectionViewportPosition(1) + 5, 5));
    QHeaderView& names = *grid.verticalHeader();
    QTest::mouseClick(names.viewport(), Qt::RightButton, {},
                      QPoint(5, names.sectionViewportPosition(1) + 5));
    EXPECT_EQ(cells.Cell(2, 0), Cp932("タイプ 2"));
    EXPECT_EQ(cells.Cell(0, 2), Cp932("←"));
    EXPECT_EQ(HeaderText(types, 1), QString("タイプ 2"));
    EXPECT_EQ(grid.Model().IndexOfCell(2, 3).data().toString(), QString());
}

TEST_F(MainWindowViewTest, PadPressIsCapturedIntoTheSelectedCellAndTheSelectionMovesOn) {
    Start();
    ui::TextGridView& grid = MainGrid();
    platform.ConnectPad(2);
    ClickCell(grid, 1, 2, Qt::LeftButton);
    Spin();

    platform.SetButton(2, 3, true);
    EXPECT_TRUE(SpinUntil([&] { return grid.currentIndex() != grid.Model().IndexOfCell(1, 2); }));
    EXPECT_EQ(grid.Model().IndexOfCell(1, 2).data().toString(), QString("PAD 2-3"));
    EXPECT_EQ(grid.currentIndex(), grid.Model().IndexOfCell(1, 3));
}

// A turn that only sent keys touches no control; a click the model did not
// take is undone by the refresh after the user's event.
TEST_F(MainWindowViewTest, IdleRefreshShowsWhatChangedAndAnEventTheChoicesAgain) {
    PutGames({"one-player", "five-players"});
    Start();
    MainWindowModel& model = shell.Logic().MainWindow();
    ui::MainWindowRefresh refresh;
    CountingView first;
    refresh.Show(model, first);
    EXPECT_EQ(first.items, 1);
    EXPECT_EQ(first.selections, 1);
    EXPECT_EQ(first.checks, 2);

    CountingView idle;
    refresh.Show(model, idle);
    EXPECT_EQ(idle.texts + idle.items + idle.selections + idle.checks, 0);

    CountingView afterEvent;
    refresh.ShowAfterEvent(model, afterEvent);
    EXPECT_EQ(afterEvent.items, 0);
    EXPECT_EQ(afterEvent.selections, 1);
    EXPECT_EQ(afterEvent.checks, 2);

    ASSERT_EQ(model.Library().List().Items.size(), 2u);
    model.Library().OnGameChosen(1 - model.Library().List().Selected);
    CountingView chosen;
    refresh.Show(model, chosen);
    EXPECT_EQ(chosen.selections, 1);
    EXPECT_EQ(chosen.checks, 0);
}

}  // namespace
}  // namespace kelvaro::testing
