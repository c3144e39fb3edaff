#include "ui/qt/SettingsDialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

#include "ui/common/WindowCommands.h"
#include "ui/common/WindowRefresh.h"
#include "ui/common/WindowTables.h"
#include "ui/qt/Cp932CellEditor.h"
#include "ui/qt/Cp932LineEdit.h"
#include "ui/qt/Cp932Memo.h"
#include "ui/qt/QtProgramWindows.h"
#include "ui/qt/Spinner.h"
#include "ui/qt/TextGridView.h"
#include "ui/qt/WindowFont.h"

namespace kelvaro::ui {

namespace {

TextGridView* MakeKeyGrid(SettingsDialogModel& model, QtProgramWindows& desktop, QWidget* parent) {
    auto* grid = new TextGridView(
        model.Record().keys, 0, [&model](int column, int row) { model.SelectKeyCell(column, row); },
        parent);
    grid->setFont(FixedPitchFont());
    grid->setItemDelegate(new Cp932CellEditor(desktop, grid));
    grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed);
    // Button names are typed once a key-down in column 0 has let the grid edit.
    grid->Model().SetEditable(
        [&model](int column, int row) { return column == 0 && row >= 1 && model.CellEditing(); },
        [&model](int column, int row, std::string_view text) {
            model.SetKeyCell(column, row, text);
        });
    return grid;
}

}  // namespace

SettingsDialog::SettingsDialog(SettingsDialogModel& model, QtProgramWindows& desktop,
                               NativeKeyMap nativeKeys, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      model_(model),
      desktop_(desktop),
      nativeKeys_(nativeKeys),
      controls_(
          *this, SettingsDialogTable(), desktop,
          [&model, &desktop](QWidget* parent) { return MakeKeyGrid(model, desktop, parent); }),
      keyGrid_(controls_.Get<TextGridView>(kSettingsGrid)) {
    for (ControlId id : {kSettingsTitle, kSettingsClass}) {
        connect(&controls_.Get<Cp932LineEdit>(id), &Cp932LineEdit::Cp932Edited, this,
                [this, id](const std::string& text) { EditSettingsText(model_, id, text); });
    }
    connect(&controls_.Get<Cp932Memo>(kSettingsMemo1), &Cp932Memo::Cp932Edited, this,
            [this](const std::string& text) { EditSettingsText(model_, kSettingsMemo1, text); });
    connect(&controls_.Get<QComboBox>(kSettingsSetType), &QComboBox::activated, this,
            [this](int index) { model_.SetSwitchKeyType(index); });
    for (ControlId id : {kSettingsUpDown, kSettingsUpDownB}) {
        auto& spinner = controls_.Get<Spinner>(id);
        connect(&spinner, &Spinner::Clicked, this, [this, id, &spinner] {
            Handle([this, id, &spinner] { StepSettingsCount(model_, id, spinner.Value()); });
        });
    }
    for (ControlId id : {kSettingsOk, kSettingsCancel}) {
        connect(&controls_.Get<QPushButton>(id), &QPushButton::clicked, this,
                [this, id] { Click(id); });
    }
    connect(&keyGrid_, &TextGridView::CellMouseDown, this,
            [this](Qt::MouseButton button, int column, int row) {
                Handle([&] { model_.OnGridMouseDown(button == Qt::RightButton, column, row); });
            });
    keyGrid_.installEventFilter(this);

    ShowSettingsRecord(model_, controls_);
}

template <class Handler>
void SettingsDialog::Handle(Handler&& handler) {
    desktop_.Run(std::forward<Handler>(handler));
    ShowSettingsCounts(model_, controls_);
}

void SettingsDialog::Click(ControlId button) {
    Handle([this, button] {
        const DialogEnd end = ClickSettingsButton(model_, button);
        if (end == DialogEnd::Ok) accept();
        if (end == DialogEnd::Cancel) reject();
    });
}

bool SettingsDialog::RunModal() {
    ShowSettingsRecord(model_, controls_);
    keyGrid_.setFocus();
    return exec() == QDialog::Accepted;
}

bool SettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &keyGrid_ &&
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
    keyGrid_.Refresh();
    return playerColumn;
}

void SettingsDialog::keyPressEvent(QKeyEvent* event) {
    // Enter confirms and Esc cancels, the way OK and Cansel go; in the key
    // grid's player columns both are keys to put in (see GridKeyEvent), and
    // Enter in the button names or the comment stays theirs.
    if (controls_.PressButtonForKey(*event)) return;
    QDialog::keyPressEvent(event);
}

}  // namespace kelvaro::ui
