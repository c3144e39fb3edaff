#include "ui/qt/QtControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <stdexcept>

#include "ui/common/WindowLayout.h"
#include "ui/qt/Cp932LineEdit.h"
#include "ui/qt/Cp932Memo.h"
#include "ui/qt/QtText.h"
#include "ui/qt/Spinner.h"
#include "ui/qt/TextGridView.h"
#include "ui/qt/WindowFont.h"

namespace kelvaro::ui {

namespace {

QString FixedText(const ControlSpec& row) {
    return row.text != nullptr ? FromCp932Lines(row.text()) : QString();
}

QLabel* MakeLabel(const ControlSpec& row, Qt::Alignment alignment, QWidget* parent) {
    auto* label = new QLabel(FixedText(row), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    return label;
}

QWidget* MakeControl(const ControlSpec& row, const WindowSpec& spec, QtProgramWindows& desktop,
                     const QtControls::MakeGrid& makeGrid, QWidget* parent) {
    switch (row.kind) {
        case ControlKind::Panel:
            return new QWidget(parent);
        case ControlKind::Label:
            return MakeLabel(row, Qt::AlignLeft | Qt::AlignTop, parent);
        case ControlKind::CountLabel:
            return MakeLabel(row, Qt::AlignRight | Qt::AlignTop, parent);
        case ControlKind::Button: {
            auto* button = new QPushButton(FixedText(row), parent);
            // Enter presses the focused button, as on Windows.
            button->setAutoDefault(true);
            button->setDefault(row.id == spec.defaultButton);
            return button;
        }
        case ControlKind::CheckBox:
            return new QCheckBox(FixedText(row), parent);
        case ControlKind::List: {
            auto* list = new QListWidget(parent);
            list->setUniformItemSizes(true);
            return list;
        }
        case ControlKind::LineEdit:
            return new Cp932LineEdit(desktop, parent);
        case ControlKind::Memo:
            return new Cp932Memo(desktop, parent);
        case ControlKind::DropDown: {
            auto* list = new QComboBox(parent);
            for (const std::string& item : row.items()) list->addItem(FromCp932(item));
            return list;
        }
        case ControlKind::Spinner:
            return new Spinner(row.range.minimum, row.range.maximum, parent);
        case ControlKind::Grid:
            return makeGrid(parent);
    }
    throw std::invalid_argument("a control of no known kind");
}

}  // namespace

QtControls::QtControls(QWidget& window, const WindowSpec& spec, QtProgramWindows& desktop,
                       const MakeGrid& makeGrid)
    : window_(window), spec_(spec) {
    window_.setObjectName(spec_.name);
    window_.setFont(WindowFont());
    window_.setFixedSize(spec_.clientWidth, spec_.clientHeight);
    if (spec_.caption != nullptr) window_.setWindowTitle(FromCp932(spec_.caption()));

    widgets_.reserve(spec_.controls.size());
    QWidget* previous = nullptr;
    for (const ControlSpec& row : spec_.controls) {
        QWidget* parent = row.parent == kNoControl ? &window_ : Find(row.parent);
        QWidget* widget = MakeControl(row, spec_, desktop, makeGrid, parent);
        widget->setObjectName(row.name);
        const ControlRect& bounds = row.bounds;
        if (row.kind == ControlKind::Label) {
            widget->move(bounds.left, bounds.top);
            widget->adjustSize();
        } else {
            widget->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
        }
        if (TakesFocus(row.kind)) {
            if (previous != nullptr) QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
        widgets_.push_back(widget);
    }
}

QWidget* QtControls::Find(ControlId id) const {
    if (id == spec_.id) return &window_;
    for (size_t i = 0; i < widgets_.size(); ++i) {
        if (spec_.controls[i].id == id) return widgets_[i];
    }
    return nullptr;
}

QWidget& QtControls::Widget(ControlId id) const {
    QWidget* widget = Find(id);
    if (widget == nullptr) throw std::invalid_argument("no control of that id in this window");
    return *widget;
}

const ControlSpec& QtControls::Row(ControlId id) const {
    const ControlSpec* row = FindControl(spec_, id);
    if (row == nullptr) throw std::invalid_argument("no control of that id in this window");
    return *row;
}

void QtControls::ClickButton(ControlId id) const { Get<QPushButton>(id).click(); }

bool QtControls::PressButtonForKey(const QKeyEvent& event) const {
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) return false;
    if (key == Qt::Key_Escape && spec_.cancelButton != kNoControl) {
        ClickButton(spec_.cancelButton);
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    const QWidget* focus = window_.focusWidget();
    for (size_t i = 0; i < widgets_.size(); ++i) {
        const QWidget* control = widgets_[i];
        if (spec_.controls[i].enter == EnterKey::Kept && focus != nullptr &&
            (focus == control || control->isAncestorOf(focus))) {
            return true;
        }
    }
    if (spec_.defaultButton == kNoControl) return false;
    ClickButton(spec_.defaultButton);
    return true;
}

void QtControls::ShowText(ControlId id, std::string_view cp932) {
    if (id == spec_.id) {
        window_.setWindowTitle(FromCp932(cp932));
        return;
    }
    QWidget& widget = Widget(id);
    switch (Row(id).kind) {
        case ControlKind::Label: {
            auto& label = static_cast<QLabel&>(widget);
            label.setText(FromCp932Lines(cp932));
            label.adjustSize();
            return;
        }
        case ControlKind::CountLabel:
            static_cast<QLabel&>(widget).setText(FromCp932(cp932));
            return;
        case ControlKind::LineEdit:
            static_cast<Cp932LineEdit&>(widget).ShowCp932(cp932);
            return;
        case ControlKind::Memo:
            static_cast<Cp932Memo&>(widget).ShowCp932(cp932);
            return;
        default:
            throw std::invalid_argument("this control shows no text of the program");
    }
}

void QtControls::ShowItems(ControlId id, std::span<const std::string> cp932) {
    auto& list = Get<QListWidget>(id);
    const QSignalBlocker quiet(&list);
    list.clear();
    // Tall enough for the text in the font that shows it, which may be
    // taller than the 12-pixel rows of the Windows font.
    const int rowHeight = std::max(layout::kListItemHeight, list.fontMetrics().height() + 2);
    for (const std::string& text : cp932) {
        auto* item = new QListWidgetItem(FromCp932(text), &list);
        item->setSizeHint(QSize(0, rowHeight));
    }
}

void QtControls::ShowSelection(ControlId id, int index) {
    if (Row(id).kind == ControlKind::DropDown) {
        Get<QComboBox>(id).setCurrentIndex(index);
        return;
    }
    auto& list = Get<QListWidget>(id);
    if (list.currentRow() == index) return;
    // The program's choice, not the user's: no signal.
    const QSignalBlocker quiet(&list);
    list.setCurrentRow(index);
}

void QtControls::ShowChecked(ControlId id, bool checked) {
    auto& box = Get<QCheckBox>(id);
    if (box.isChecked() != checked) box.setChecked(checked);
}

void QtControls::ShowValue(ControlId id, int value) { Get<Spinner>(id).SetValue(value); }

void QtControls::ShowCells(ControlId id) { Get<TextGridView>(id).Refresh(); }

}  // namespace kelvaro::ui
