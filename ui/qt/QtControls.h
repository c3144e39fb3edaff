#pragma once

// A window's controls made on Qt from its table: one widget for each row, of
// the row's kind, with the row's name, place and fixed text, in the table's
// Tab order. It shows what the common refresh asks of each control, and
// presses the buttons the table gives Enter and Esc.

#include <QWidget>
#include <functional>
#include <vector>

#include "ui/common/ControlTable.h"
#include "ui/common/ControlView.h"

class QKeyEvent;

namespace kelvaro::ui {

class QtProgramWindows;
class TextGridView;

class QtControls : public ControlView {
public:
    using MakeGrid = std::function<TextGridView*(QWidget* parent)>;

    // Gives `window` the table's name, size, font and fixed caption, and makes
    // its controls; the window's grid comes from `makeGrid`.
    QtControls(QWidget& window, const WindowSpec& spec, QtProgramWindows& desktop,
               const MakeGrid& makeGrid);

    // The control of that id, or the window for the window's own id.
    QWidget& Widget(ControlId id) const;
    // The control as the widget class its kind is made of.
    template <class Control>
    Control& Get(ControlId id) const {
        return static_cast<Control&>(Widget(id));
    }

    // Enter presses the default button, unless the focus is in a control
    // that keeps Enter; Esc presses the cancel button. True when the key
    // pressed a button or was kept.
    bool PressButtonForKey(const QKeyEvent& event) const;

    void ShowText(ControlId id, std::string_view cp932) override;
    void ShowItems(ControlId id, std::span<const std::string> cp932) override;
    void ShowSelection(ControlId id, int index) override;
    void ShowChecked(ControlId id, bool checked) override;
    void ShowValue(ControlId id, int value) override;
    void ShowCells(ControlId id) override;

private:
    const ControlSpec& Row(ControlId id) const;
    QWidget* Find(ControlId id) const;
    void ClickButton(ControlId id) const;

    QWidget& window_;
    const WindowSpec& spec_;
    std::vector<QWidget*> widgets_;  // one for each row of the table, in its order
};

}  // namespace kelvaro::ui
