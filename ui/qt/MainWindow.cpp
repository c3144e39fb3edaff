#include "ui/qt/MainWindow.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "ui/common/WindowLayout.h"
#include "ui/common/WindowTexts.h"
#include "ui/qt/QtProgramWindows.h"
#include "ui/qt/QtText.h"
#include "ui/qt/TextGridView.h"
#include "ui/qt/WindowFont.h"

namespace kelvaro::ui {

namespace {

constexpr int kClientWidth = layout::kMainClientWidth;
constexpr int kClientHeight = layout::kMainClientHeight;
constexpr int kTopPanelHeight = layout::kMainTopPanelHeight;
constexpr int kListPanelWidth = layout::kMainListPanelWidth;
constexpr int kListItemHeight = layout::kMainListItemHeight;
// Column 0 holds the button names: twice the default column width.
constexpr int kNameColumnWidth = 2 * TextGridView::kDefaultColumnWidth;

QPushButton* CommandButton(const std::string& text, const char* name, int left, QWidget* parent) {
    auto* button = new QPushButton(FromCp932(text), parent);
    button->setObjectName(name);
    button->setGeometry(left, 16, 75, 25);
    // Enter presses the focused button, as on Windows.
    button->setAutoDefault(true);
    return button;
}

QLabel* PlainLabel(const QString& text, const char* name, int left, int top, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    label->adjustSize();
    return label;
}

}  // namespace

MainWindow::MainWindow(MainWindowModel& model, QtProgramWindows& desktop)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      model_(model),
      desktop_(desktop) {
    setObjectName("Form1");
    setWindowTitle(FromCp932(kTextMainCaption()));
    setFont(WindowFont());
    setFixedSize(kClientWidth, kClientHeight);

    AssignmentGrid& assignments = model_.Grid();
    grid_ = new TextGridView(
        assignments.Table(), 1,
        [&assignments](int column, int row) { assignments.SelectCell(column, row); }, this);
    grid_->setObjectName("Grid");
    grid_->setGeometry(kListPanelWidth, kTopPanelHeight, 720, 456);
    grid_->verticalHeader()->setFixedWidth(kNameColumnWidth);

    listPanel_ = new QWidget(this);
    listPanel_->setObjectName("Panel1");
    listPanel_->setGeometry(0, kTopPanelHeight, kListPanelWidth, kClientHeight - kTopPanelHeight);
    gameList_ = new QListWidget(listPanel_);
    gameList_->setObjectName("FileList");
    gameList_->setGeometry(8, 8, 129, 589);
    gameList_->setUniformItemSizes(true);

    commandPanel_ = new QWidget(this);
    commandPanel_->setObjectName("Panel2");
    commandPanel_->setGeometry(0, 0, kClientWidth, kTopPanelHeight);
    editButton_ = CommandButton(kTextSetGame(), "SetGame", 32, commandPanel_);
    editButton_->setDefault(true);
    addButton_ = CommandButton(kTextAddGame(), "AddGame", 128, commandPanel_);
    copyButton_ = CommandButton(kTextCopyGame(), "CopyGame", 224, commandPanel_);
    deleteButton_ = CommandButton(kTextDelGame(), "DelGame", 320, commandPanel_);
    shiftPadBox_ = new QCheckBox(FromCp932(kTextShiftPad()), commandPanel_);
    shiftPadBox_->setObjectName("ShiftPad");
    shiftPadBox_->setGeometry(664, 24, 193, 17);
    switchKeyLabel_ = PlainLabel("SelectLabel", "SelectLabel", 424, 24, commandPanel_);

    commentCaption_ = PlainLabel(FromCp932(kTextComment()), "Label1", 168, 520, this);
    commentLabel_ = PlainLabel("CommentLabel", "CommentLabel", 184, 544, this);
    commentLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    setTabOrder(grid_, gameList_);
    setTabOrder(gameList_, editButton_);
    setTabOrder(editButton_, addButton_);
    setTabOrder(addButton_, deleteButton_);
    setTabOrder(deleteButton_, copyButton_);
    setTabOrder(copyButton_, shiftPadBox_);
    grid_->setFocus();

    connect(editButton_, &QPushButton::clicked, this,
            [this] { Handle([this] { model_.Library().OnEditGameClicked(false); }); });
    connect(addButton_, &QPushButton::clicked, this,
            [this] { Handle([this] { model_.Library().OnEditGameClicked(true); }); });
    connect(copyButton_, &QPushButton::clicked, this,
            [this] { Handle([this] { model_.Library().OnCopyGameClicked(); }); });
    connect(deleteButton_, &QPushButton::clicked, this,
            [this] { Handle([this] { model_.Library().OnDeleteGameClicked(); }); });
    connect(shiftPadBox_, &QCheckBox::clicked, this, [this](bool checked) {
        Handle([this, checked] { model_.Grid().OnShiftPadClicked(checked); });
    });
    connect(gameList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;  // the list was emptied to be refilled
        Handle([this, row] { model_.Library().OnGameChosen(row); });
    });
    connect(
        grid_, &TextGridView::CellMouseDown, this,
        [this](Qt::MouseButton button, int column, int row) {
            Handle([&] { model_.Grid().OnGridMouseDown(button == Qt::RightButton, column, row); });
        });

    Refresh();
}

template <class Handler>
void MainWindow::Handle(Handler&& handler) {
    desktop_.Run(std::forward<Handler>(handler));
    Refresh();
}

void MainWindow::Refresh() {
    grid_->Refresh();
    const AssignmentGrid& assignments = model_.Grid();
    const GameList& games = model_.Library().List();
    if (!shown_ || assignments.LabelsRevision() != labelsRevision_) ShowLabels();
    if (!shown_ || games.Revision != fileListRevision_) ShowFileList();
    if (gameList_->currentRow() != games.Selected) {
        const QSignalBlocker quiet(gameList_);
        gameList_->setCurrentRow(games.Selected);
    }
    if (shiftPadBox_->isChecked() != assignments.ShiftPad())
        shiftPadBox_->setChecked(assignments.ShiftPad());
    shown_ = true;
}

void MainWindow::ShowLabels() {
    const AssignmentGrid& assignments = model_.Grid();
    labelsRevision_ = assignments.LabelsRevision();
    switchKeyLabel_->setText(FromCp932(assignments.SelectLabel()));
    switchKeyLabel_->adjustSize();
    commentLabel_->setText(FromCp932Lines(assignments.CommentLabel()));
    commentLabel_->adjustSize();
}

void MainWindow::ShowFileList() {
    const GameList& games = model_.Library().List();
    fileListRevision_ = games.Revision;
    const QSignalBlocker quiet(gameList_);
    gameList_->clear();
    // Tall enough for the text in the font that shows it, which may be
    // taller than the 12-pixel rows of the Windows font.
    const int rowHeight = std::max(kListItemHeight, gameList_->fontMetrics().height() + 2);
    for (const std::string& name : games.Items) {
        auto* item = new QListWidgetItem(FromCp932(name), gameList_);
        item->setSizeHint(QSize(0, rowHeight));
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // editButton_ is the default button: Enter that no control took presses it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        editButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kelvaro::ui
