/*
 * Builds the game settings dialog and ties its widgets to the record in the dialog model. Edits go
 * straight into the record as they are made, while clicks run a model handler through the desktop
 * and then show again what the model holds. Key events for the grid are caught by an event filter
 * before the grid sees them, and the model's current column decides whether the grid gets them as
 * well.
 */
#include "ui/GameForm.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "game/Texts.h"
#include "ui/Cp932CellEditor.h"
#include "ui/Cp932LineEdit.h"
#include "ui/Cp932Memo.h"
#include "ui/QtDesktop.h"
#include "ui/QtText.h"
#include "ui/Spinner.h"
#include "ui/TextGridView.h"
#include "ui/WindowFont.h"
#include "ui/WindowTexts.h"

namespace kelvaro::ui {

namespace {

// Every widget has a fixed pixel position inside this area; the lowest, Memo1, ends at 488 + 137 =
// 625.
constexpr int kClientWidth = 461;
constexpr int kClientHeight = 637;

// There is no layout to size the label, so it fits itself to its text. Plain text format keeps Qt
// from reading markup in it.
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
    // A right edge of 222 puts the label at x 198, and right alignment lets the digits grow to the
    // left.
    constexpr int kWidth = 24;
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setGeometry(right - kWidth, top, kWidth, 12);
    return label;
}

// Returns the widget with its own type, so that it can be created, placed and assigned in one
// expression.
template <class Widget>
Widget* Placed(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    widget->setGeometry(left, top, width, height);
    return widget;
}

}  // namespace

TGameForm::TGameForm(SettingsDialogModel& model, QtDesktop& desktop, NativeKeyMap nativeKeys,
                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      model_(model),
      desktop_(desktop),
      nativeKeys_(nativeKeys) {
    setObjectName("GameForm");
    setFont(WindowFont());
    setFixedSize(kClientWidth, kClientHeight);
    // Runs before any widget is made, so the grid and the first ShowRecord work on the record as
    // it leaves it.
    model_.FormCreate();

    Label1 = PlainLabel(FromCp932(kTextGameTitle()), "Label1", 8, 16, this);
    Title = Placed(new Cp932LineEdit(desktop_, this), "Title", 32, 32, 137, 20);
    Label7 = PlainLabel(FromCp932(kTextWindowTitle()), "Label7", 168, 16, this);
    Class = Placed(new Cp932LineEdit(desktop_, this), "Class", 184, 32, 145, 20);
    Label5 = PlainLabel(FromCp932(kTextSwitchKey()), "Label5", 8, 64, this);
    SetType = Placed(new QComboBox(this), "SetType", 32, 80, 129, 20);
    for (const std::string& item : kTextSwitchKeyTypes()) SetType->addItem(FromCp932(item));
    Label2 = PlainLabel(FromCp932(kTextPlayerCount()), "Label2", 168, 64, this);
    PlayerLabel = CountLabel("PlayerLabel", 222, 88, this);
    UpDown = Placed(new Spinner(kMinPlayerCount, kMaxPlayerCount, this), "UpDown", 232, 80, 16, 24);
    Label3 = PlainLabel(FromCp932(kTextButtonCount()), "Label3", 256, 64, this);
    ButtonLabel = CountLabel("ButtonLabel", 294, 88, this);
    UpDownB =
        Placed(new Spinner(kMinButtonCount, kMaxButtonCount, this), "UpDownB", 304, 80, 16, 24);
    OK = Placed(new QPushButton(FromCp932(kTextOkButton()), this), "OK", 376, 48, 75, 25);
    Cansel =
        Placed(new QPushButton(FromCp932(kTextSettingsCancel()), this), "Cansel", 376, 88, 75, 25);
    Label6 = PlainLabel(FromCp932(kTextKeySettings()), "Label6", 8, 120, this);
    Grid = Placed(new TextGridView(model_.GameSettings_.Keys, 0, this), "Grid", 32, 136, 409, 321);
    Grid->setFont(FixedPitchFont());
    // A view does not own its delegate; having Grid as its parent is what deletes this one.
    Grid->setItemDelegate(new Cp932CellEditor(desktop_, Grid));
    Grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed);
    // Button names are typed once a key-down in column 0 has let the grid edit.
    Grid->Model().SetEditable(
        [this](int column, int row) { return column == 0 && row >= 1 && model_.CellEditing(); });
    // Sends the grid's events through eventFilter first, so the model handles a key before the
    // grid can start an edit with it.
    Grid->installEventFilter(this);
    Label4 = PlainLabel(FromCp932(kTextComment()), "Label4", 8, 472, this);
    Memo1 = Placed(new Cp932Memo(desktop_, this), "Memo1", 32, 488, 409, 137);

    // No default button: Enter and Esc are keys for the key grid.
    OK->setAutoDefault(false);
    Cansel->setAutoDefault(false);

    // Each call places its second widget right after its first, so the chain must be built in this
    // order. Class comes last, after Memo1, although it stands beside Title.
    setTabOrder(Grid, Title);
    setTabOrder(Title, UpDown);
    setTabOrder(UpDown, UpDownB);
    setTabOrder(UpDownB, SetType);
    setTabOrder(SetType, OK);
    setTabOrder(OK, Cansel);
    setTabOrder(Cansel, Memo1);
    setTabOrder(Memo1, Class);

    // The handlers below write to the model's own record, not to a copy, so an edit is in it
    // before OK is clicked.
    GameSettings& record = model_.GameSettings_;
    connect(Title, &Cp932LineEdit::Cp932Edited, this,
            [&record](const std::string& text) { record.Title = text; });
    connect(Class, &Cp932LineEdit::Cp932Edited, this,
            [&record](const std::string& text) { record.Class = text; });
    connect(Memo1, &Cp932Memo::Cp932Edited, this,
            [&record](const std::string& text) { record.Comment = text; });
    // The activated signal comes only from a choice by the user, so setCurrentIndex in ShowRecord
    // does not write back through here.
    connect(SetType, &QComboBox::activated, this, [&record](int index) { record.SetType = index; });
    // The new count must be in the record before UpDownClick runs, and Handle then sets the
    // spinner again from the record.
    connect(UpDown, &Spinner::Clicked, this, [this, &record] {
        record.Players = UpDown->Value();
        Handle([this] { model_.UpDownClick(); });
    });
    connect(UpDownB, &Spinner::Clicked, this, [this, &record] {
        record.Buttons = UpDownB->Value();
        Handle([this] { model_.UpDownClick(); });
    });
    // The dialog closes only when the model answers Ok; with any other answer it stays open.
    connect(OK, &QPushButton::clicked, this, [this] {
        Handle([this] {
            if (model_.OKClick() == DialogEnd::Ok) accept();
        });
    });
    connect(Cansel, &QPushButton::clicked, this, [this] {
        Handle([this] {
            if (model_.CanselClick() == DialogEnd::Cancel) reject();
        });
    });
    // The model is told only whether it was the right button; all other buttons count as the same.
    connect(Grid, &TextGridView::CellMouseDown, this,
            [this](Qt::MouseButton button, int column, int row) {
                Handle([&] { model_.GridMouseDown(button == Qt::RightButton, column, row); });
            });

    ShowRecord();
}

// Shows the counts after every handler, since one may have changed the record, the caption or the
// grid. GridKeyEvent does not come through here: it calls desktop_.Run itself and refreshes only
// the grid.
template <class Handler>
void TGameForm::Handle(Handler&& handler) {
    desktop_.Run(std::forward<Handler>(handler));
    ShowCounts();
}

// Loads the record again because it may have changed since the constructor showed it. The result
// is true only when the dialog ended through accept(), so closing the window gives false.
bool TGameForm::RunModal() {
    ShowRecord();
    Grid->setFocus();
    return exec() == QDialog::Accepted;
}

void TGameForm::Refresh() { Grid->Refresh(); }

void TGameForm::ShowRecord() {
    const GameSettings& record = model_.GameSettings_;
    Title->ShowCp932(record.Title);
    Class->ShowCp932(record.Class);
    Memo1->ShowCp932(record.Comment);
    SetType->setCurrentIndex(record.SetType);
    ShowCounts();
}

// Reads everything from the model and nothing from the widgets, so the spinners, labels and
// caption agree after a handler has changed a count.
void TGameForm::ShowCounts() {
    const GameSettings& record = model_.GameSettings_;
    setWindowTitle(FromCp932(model_.Caption()));
    UpDown->SetValue(record.Players);
    UpDownB->SetValue(record.Buttons);
    PlayerLabel->setText(FromCp932(model_.PlayerLabel()));
    ButtonLabel->setText(FromCp932(model_.ButtonLabel()));
    Grid->Refresh();
}

// Returning true ends the event here, and false passes it on to the grid. Events other than key
// presses and releases take the base class's way.
bool TGameForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Grid &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        return GridKeyEvent(*static_cast<QKeyEvent*>(event));
    }
    return QDialog::eventFilter(watched, event);
}

// Passes a key press or release to the model and returns whether to keep it from the grid. The
// column is read before the handler runs, so a handler that moves the current cell does not change
// who gets this event.
bool TGameForm::GridKeyEvent(QKeyEvent& event) {
    // Column 0 is typed into; every other column takes each key for itself,
    // the ones the grid would use (arrows, Enter, Tab, ...) included.
    const bool playerColumn = model_.GameSettings_.Keys.CurrentColumn() != 0;
    if (event.type() == QEvent::KeyPress) {
        const int key = VirtualKeyOf(event, nativeKeys_);
        const ShiftState shift = ShiftStateOf(event, key);
        desktop_.Run([&] { model_.GridKeyDown(static_cast<uint16_t>(key), shift); });
    } else if (!event.isAutoRepeat()) {
        // A held key repeats its key-down only, as on Windows, so it moves on once.
        desktop_.Run([&] { model_.GridKeyUp(); });
    }
    Grid->Refresh();
    // In column 0 this is false, and the grid may go on to open its editor with the same key
    // press. In column 2, say, it is true, so Tab neither moves the focus nor changes the cell by
    // itself.
    return playerColumn;
}

void TGameForm::keyPressEvent(QKeyEvent* event) {
    // Esc does not close the dialog: there is no cancel button.
    if (event->key() == Qt::Key_Escape) return;
    // QDialog would call reject() for Esc, which is why that key returns before this call.
    QDialog::keyPressEvent(event);
}

}  // namespace kelvaro::ui
