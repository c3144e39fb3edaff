#include "ui/MainWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ui/QtDesktop.h"
#include "ui/QtText.h"
#include "ui/TextGridView.h"
#include "ui/WindowFont.h"
#include "ui/WindowTexts.h"

namespace kelvaro::ui {

namespace {

constexpr int kClientWidth = 873;
constexpr int kClientHeight = 655;
constexpr int kTopPanelHeight = 49;
constexpr int kListPanelWidth = 153;
constexpr int kListItemHeight = 12;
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

TForm1::TForm1(MainWindowModel& model, QtDesktop& desktop)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      model_(model),
      desktop_(desktop) {
    setObjectName("Form1");
    setWindowTitle(FromCp932(kTextMainCaption()));
    setFont(WindowFont());
    setFixedSize(kClientWidth, kClientHeight);
    model_.FormCreate();

    Grid = new TextGridView(model_.Grid, 1, this);
    Grid->setObjectName("Grid");
    Grid->setGeometry(kListPanelWidth, kTopPanelHeight, 720, 456);
    Grid->verticalHeader()->setFixedWidth(kNameColumnWidth);

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(0, kTopPanelHeight, kListPanelWidth, kClientHeight - kTopPanelHeight);
    FileList = new QListWidget(Panel1);
    FileList->setObjectName("FileList");
    FileList->setGeometry(8, 8, 129, 589);
    FileList->setUniformItemSizes(true);

    Panel2 = new QWidget(this);
    Panel2->setObjectName("Panel2");
    Panel2->setGeometry(0, 0, kClientWidth, kTopPanelHeight);
    SetGame = CommandButton(kTextSetGame(), "SetGame", 32, Panel2);
    SetGame->setDefault(true);
    AddGame = CommandButton(kTextAddGame(), "AddGame", 128, Panel2);
    CopyGame = CommandButton(kTextCopyGame(), "CopyGame", 224, Panel2);
    DelGame = CommandButton(kTextDelGame(), "DelGame", 320, Panel2);
    ShiftPad = new QCheckBox(FromCp932(kTextShiftPad()), Panel2);
    ShiftPad->setObjectName("ShiftPad");
    ShiftPad->setGeometry(664, 24, 193, 17);
    SelectLabel = PlainLabel("SelectLabel", "SelectLabel", 424, 24, Panel2);

    Label1 = PlainLabel(FromCp932(kTextComment()), "Label1", 168, 520, this);
    CommentLabel = PlainLabel("CommentLabel", "CommentLabel", 184, 544, this);
    CommentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    setTabOrder(Grid, FileList);
    setTabOrder(FileList, SetGame);
    setTabOrder(SetGame, AddGame);
    setTabOrder(AddGame, DelGame);
    setTabOrder(DelGame, CopyGame);
    setTabOrder(CopyGame, ShiftPad);
    Grid->setFocus();

    connect(SetGame, &QPushButton::clicked, this,
            [this] { Handle([this] { model_.SetGameClick(false); }); });
    connect(AddGame, &QPushButton::clicked, this,
            [this] { Handle([this] { model_.SetGameClick(true); }); });
    connect(CopyGame, &QPushButton::clicked, this,
            [this] { Handle([this] { model_.CopyGameClick(); }); });
    connect(DelGame, &QPushButton::clicked, this,
            [this] { Handle([this] { model_.DelGameClick(); }); });
    connect(ShiftPad, &QCheckBox::clicked, this,
            [this](bool checked) { Handle([this, checked] { model_.ShiftPadClick(checked); }); });
    connect(FileList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;  // the list was emptied to be refilled
        model_.FileList.Selected = row;
        Handle([this] { model_.FileListClick(true); });
    });
    connect(Grid, &TextGridView::CellMouseDown, this,
            [this](Qt::MouseButton button, int column, int row) {
                Handle([&] { model_.GridMouseDown(button == Qt::RightButton, column, row); });
            });

    Refresh();
}

template <class Handler>
void TForm1::Handle(Handler&& handler) {
    desktop_.Run(std::forward<Handler>(handler));
    Refresh();
}

void TForm1::Refresh() {
    Grid->Refresh();
    if (!shown_ || model_.LabelsRevision() != labelsRevision_) ShowLabels();
    if (!shown_ || model_.FileList.Revision != fileListRevision_) ShowFileList();
    if (FileList->currentRow() != model_.FileList.Selected) {
        const QSignalBlocker quiet(FileList);
        FileList->setCurrentRow(model_.FileList.Selected);
    }
    if (ShiftPad->isChecked() != model_.ShiftPad) ShiftPad->setChecked(model_.ShiftPad);
    shown_ = true;
}

void TForm1::ShowLabels() {
    labelsRevision_ = model_.LabelsRevision();
    SelectLabel->setText(FromCp932(model_.SelectLabel));
    SelectLabel->adjustSize();
    CommentLabel->setText(FromCp932Lines(model_.CommentLabel));
    CommentLabel->adjustSize();
}

void TForm1::ShowFileList() {
    fileListRevision_ = model_.FileList.Revision;
    const QSignalBlocker quiet(FileList);
    FileList->clear();
    for (const std::string& name : model_.FileList.Items) {
        auto* item = new QListWidgetItem(FromCp932(name), FileList);
        item->setSizeHint(QSize(0, kListItemHeight));
    }
}

void TForm1::RunFormCloseOnce() {
    if (formClosed_) return;
    formClosed_ = true;
    desktop_.Run([this] { model_.FormClose(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    RunFormCloseOnce();
    event->accept();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // SetGame is the default button: Enter that no control took presses it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        SetGame->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kelvaro::ui
