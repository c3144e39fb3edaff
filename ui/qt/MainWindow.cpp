#include "ui/qt/MainWindow.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include "ui/common/WindowCommands.h"
#include "ui/common/WindowTables.h"
#include "ui/qt/QtProgramWindows.h"
#include "ui/qt/TextGridView.h"

namespace kelvaro::ui {

namespace {

// Column 0 holds the button names: twice the default column width.
constexpr int kNameColumnWidth = 2 * TextGridView::kDefaultColumnWidth;

TextGridView* MakeAssignmentGrid(AssignmentGrid& assignments, QWidget* parent) {
    auto* grid = new TextGridView(
        assignments.Table(), 1,
        [&assignments](int column, int row) { assignments.SelectCell(column, row); }, parent);
    grid->verticalHeader()->setFixedWidth(kNameColumnWidth);
    return grid;
}

}  // namespace

MainWindow::MainWindow(MainWindowModel& model, QtProgramWindows& desktop)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      model_(model),
      desktop_(desktop),
      controls_(*this, MainWindowTable(), desktop,
                [&model](QWidget* parent) { return MakeAssignmentGrid(model.Grid(), parent); }) {
    for (ControlId button : {kMainSetGame, kMainAddGame, kMainCopyGame, kMainDelGame}) {
        connect(&controls_.Get<QPushButton>(button), &QPushButton::clicked, this,
                [this, button] { Handle([this, button] { ClickMainButton(model_, button); }); });
    }
    connect(&controls_.Get<QCheckBox>(kMainShiftPad), &QCheckBox::clicked, this,
            [this](bool checked) {
                Handle([this, checked] { model_.Grid().OnShiftPadClicked(checked); });
            });
    connect(&controls_.Get<QCheckBox>(kMainFollowFront), &QCheckBox::clicked, this,
            [this](bool checked) {
                Handle([this, checked] { model_.OnFollowFrontClicked(checked); });
            });
    connect(&controls_.Get<QListWidget>(kMainFileList), &QListWidget::currentRowChanged, this,
            [this](int row) {
                if (row < 0) return;  // the list was emptied to be refilled
                Handle([this, row] { model_.Library().OnGameChosen(row); });
            });
    auto& grid = controls_.Get<TextGridView>(kMainGrid);
    connect(
        &grid, &TextGridView::CellMouseDown, this,
        [this](Qt::MouseButton button, int column, int row) {
            Handle([&] { model_.Grid().OnGridMouseDown(button == Qt::RightButton, column, row); });
        });
    grid.setFocus();

    Refresh();
}

template <class Handler>
void MainWindow::Handle(Handler&& handler) {
    desktop_.Run(std::forward<Handler>(handler));
    refresh_.ShowAfterEvent(model_, controls_);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Enter that no control took presses the default button.
    if (controls_.PressButtonForKey(*event)) return;
    QWidget::keyPressEvent(event);
}

}  // namespace kelvaro::ui
