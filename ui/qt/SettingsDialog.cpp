#include "ui/qt/SettingsDialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "game/Texts.h"
#include "ui/common/WindowLayout.h"
#include "ui/common/WindowTexts.h"
#include "ui/qt/Cp932CellEditor.h"
#include "ui/qt/Cp932LineEdit.h"
#include "ui/qt/Cp932Memo.h"
#include "ui/qt/QtProgramWindows.h"
#include "ui/qt/QtText.h"
#include "ui/qt/Spinner.h"
#include "ui/qt/TextGridView.h"
#include "ui/qt/WindowFont.h"

namespace kelvaro::ui {

namespace {

constexpr int kClientWidth = layout::kSettingsClientWidth;
constexpr int kClientHeight = layout::kSettingsClientHeight;

QLabel* PlainLabel(const QString& text, const char* name, int left, int top, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// A count label whose right edge stays put as its number grows.
QLabel* CountLabel(const char* name, int right, int top, QWidget* parent) {
    constexpr int kWidth = layout::kSettingsCountLabelWidth;
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setGeometry(right - kWidth, top, kWidth, 12);
    return label;
}

template <class Widget>
Widget* Placed(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    widget->setGeometry(left, top, width, height);
    return widget;
}

}  // namespace

SettingsDialog::SettingsDialog(SettingsDialogModel& model, QtProgramWindows& desktop,
                               NativeKeyMap nativeKeys, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      model_(model),
      desktop_(desktop),
      nativeKeys_(nativeKeys) {
    setObjectName("GameForm");
    setFont(WindowFont());
    setFixedSize(kClientWidth, kClientHeight);

    titleCaption_ = PlainLabel(FromCp932(kTextGameTitle()), "Label1", 8, 16, this);
    titleEdit_ = Placed(new Cp932LineEdit(desktop_, this), "Title", 32, 32, 137, 20);
    filterCaption_ = PlainLabel(FromCp932(kTextWindowTitle()), "Label7", 168, 16, this);
    filterEdit_ = Placed(new Cp932LineEdit(desktop_, this), "Class", 184, 32, 145, 20);
    switchKeyCaption_ = PlainLabel(FromCp932(kTextSwitchKey()), "Label5", 8, 64, this);
    switchKeyList_ = Placed(new QComboBox(this), "SetType", 32, 80, 129, 20);
    for (const std::string& item : kTextSwitchKeyTypes()) switchKeyList_->addItem(FromCp932(item));
    playerCaption_ = PlainLabel(FromCp932(kTextPlayerCount()), "Label2", 168, 64, this);
    playerLabel_ = CountLabel("PlayerLabel", 222, 88, this);
    playerSpinner_ =
        Placed(new Spinner(kMinPlayerCount, kMaxPlayerCount, this), "UpDown", 232, 80, 16, 24);
    buttonCaption_ = PlainLabel(FromCp932(kTextButtonCount()), "Label3", 256, 64, this);
    buttonLabel_ = CountLabel("ButtonLabel", 294, 88, this);
    buttonSpinner_ =
        Placed(new Spinner(kMinButtonCount, kMaxButtonCount, this), "UpDownB", 304, 80, 16, 24);
    okButton_ = Placed(new QPushButton(FromCp932(kTextOkButton()), this), "OK", 376, 48, 75, 25);
    cancelButton_ =
        Placed(new QPushButton(FromCp932(kTextCancelButton()), this), "Cansel", 376, 88, 75, 25);
    keyCaption_ = PlainLabel(FromCp932(kTextKeySettings()), "Label6", 8, 120, this);
    keyGrid_ = Placed(new TextGridView(
                          model_.Record().keys, 0,
                          [this](int column, int row) { model_.SelectKeyCell(column, row); }, this),
                      "Grid", 32, 136, 409, 321);
    keyGrid_->setFont(FixedPitchFont());
    keyGrid_->setItemDelegate(new Cp932CellEditor(desktop_, keyGrid_));
    keyGrid_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                              QAbstractItemView::EditKeyPressed);
    // Button names are typed once a key-down in column 0 has let the grid edit.
    keyGrid_->Model().SetEditable(
        [this](int column, int row) { return column == 0 && row >= 1 && model_.CellEditing(); },
        [this](int column, int row, std::string_view text) {
            model_.SetKeyCell(column, row, text);
        });
    keyGrid_->installEventFilter(this);
    commentCaption_ = PlainLabel(FromCp932(kTextComment()), "Label4", 8, 472, this);
    commentEdit_ = Placed(new Cp932Memo(desktop_, this), "Memo1", 32, 488, 409, 137);

    // Enter confirms and Esc cancels, as in every dialog; in the key grid's
    // player columns both are keys to put in (see GridKeyEvent), and Enter
    // in the button names or the comment stays theirs. Enter on a focused
    // button presses that button.
    okButton_->setDefault(true);

    setTabOrder(keyGrid_, titleEdit_);
    setTabOrder(titleEdit_, playerSpinner_);
    setTabOrder(playerSpinner_, buttonSpinner_);
    setTabOrder(buttonSpinner_, switchKeyList_);
    setTabOrder(switchKeyList_, okButton_);
    setTabOrder(okButton_, cancelButton_);
    setTabOrder(cancelButton_, commentEdit_);
    setTabOrder(commentEdit_, filterEdit_);

    connect(titleEdit_, &Cp932LineEdit::Cp932Edited, this,
            [this](const std::string& text) { model_.SetTitle(text); });
    connect(filterEdit_, &Cp932LineEdit::Cp932Edited, this,
            [this](const std::string& text) { model_.SetWindowFilter(text); });
    connect(commentEdit_, &Cp932Memo::Cp932Edited, this,
            [this](const std::string& text) { model_.SetComment(text); });
    connect(switchKeyList_, &QComboBox::activated, this,
            [this](int index) { model_.SetSwitchKeyType(index); });
    connect(playerSpinner_, &Spinner::Clicked, this, [this] {
        model_.SetPlayerCount(playerSpinner_->Value());
        Handle([this] { model_.OnCountsChanged(); });
    });
    connect(buttonSpinner_, &Spinner::Clicked, this, [this] {
        model_.SetButtonCount(buttonSpinner_->Value());
        Handle([this] { model_.OnCountsChanged(); });
    });
    connect(okButton_, &QPushButton::clicked, this, [this] {
        Handle([this] {
            if (model_.OnOkClicked() == DialogEnd::Ok) accept();
        });
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        Handle([this] {
            if (model_.OnCancelClicked() == DialogEnd::Cancel) reject();
        });
    });
    connect(keyGrid_, &TextGridView::CellMouseDown, this,
            [this](Qt::MouseButton button, int column, int row) {
                Handle([&] { model_.OnGridMouseDown(button == Qt::RightButton, column, row); });
            });

    ShowRecord();
}

template <class Handler>
void SettingsDialog::Handle(Handler&& handler) {
    desktop_.Run(std::forward<Handler>(handler));
    ShowCounts();
}

bool SettingsDialog::RunModal() {
    ShowRecord();
    keyGrid_->setFocus();
    return exec() == QDialog::Accepted;
}

void SettingsDialog::Refresh() { keyGrid_->Refresh(); }

void SettingsDialog::ShowRecord() {
    const GameRecord& record = model_.Record();
    titleEdit_->ShowCp932(record.name);
    filterEdit_->ShowCp932(record.windowTitle);
    commentEdit_->ShowCp932(record.comment);
    switchKeyList_->setCurrentIndex(record.switchKeyKind);
    ShowCounts();
}

void SettingsDialog::ShowCounts() {
    const GameRecord& record = model_.Record();
    setWindowTitle(FromCp932(model_.Caption()));
    playerSpinner_->SetValue(record.playerCount);
    buttonSpinner_->SetValue(record.buttonCount);
    playerLabel_->setText(FromCp932(model_.PlayerLabel()));
    buttonLabel_->setText(FromCp932(model_.ButtonLabel()));
    keyGrid_->Refresh();
}

bool SettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == keyGrid_ &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        return GridKeyEvent(*static_cast<QKeyEvent*>(event));
    }
    return QDialog::eventFilter(watched, event);
}

bool SettingsDialog::GridKeyEvent(QKeyEvent& event) {
    // Column 0 is typed into; every other column takes each key for itself,
    // the ones the grid would use (arrows, Enter, Tab, ...) included.
    const bool playerColumn = model_.Record().keys.CurrentColumn() != 0;
    if (event.type() == QEvent::KeyPress) {
        const int key = VirtualKeyOf(event, nativeKeys_);
        const ShiftState shift = ShiftStateOf(event, key);
        desktop_.Run([&] { model_.OnGridKeyDown(static_cast<uint16_t>(key), shift); });
    } else if (!event.isAutoRepeat()) {
        // A held key repeats its key-down only, as on Windows, so it moves on once.
        desktop_.Run([&] { model_.OnGridKeyUp(); });
    }
    keyGrid_->Refresh();
    return playerColumn;
}

void SettingsDialog::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The way Cancel goes, so the game is put back as it was.
        cancelButton_->click();
        return;
    }
    const QWidget* focus = focusWidget();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && focus != nullptr &&
        (focus == keyGrid_ || keyGrid_->isAncestorOf(focus))) {
        return;  // the grid's button-name column: not a confirmation
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kelvaro::ui
