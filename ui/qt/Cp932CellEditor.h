#pragma once

// Edits a grid cell in a Cp932LineEdit, so a typed cell refuses what CP932
// cannot hold just as the dialog's edits do.

#include <QStyledItemDelegate>

namespace kelvaro::ui {

class QtProgramWindows;

class Cp932CellEditor : public QStyledItemDelegate {
public:
    Cp932CellEditor(QtProgramWindows& desktop, QObject* parent)
        : QStyledItemDelegate(parent), desktop_(desktop) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

private:
    QtProgramWindows& desktop_;
};

}  // namespace kelvaro::ui
