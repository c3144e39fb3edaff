/*
 * Makes the editor for a grid cell and fills it from the model's edit text.
 */
#include "ui/qt/Cp932CellEditor.h"

#include "ui/qt/Cp932LineEdit.h"

namespace kelvaro::ui {

QWidget* Cp932CellEditor::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex&) const {
    auto* editor = new Cp932LineEdit(desktop_, parent);
    editor->setFrame(false);
    return editor;
}

void Cp932CellEditor::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // ShowText also records the text to fall back on; the cast relies on createEditor.
    static_cast<Cp932LineEdit*>(editor)->ShowText(index.data(Qt::EditRole).toString());
}

}  // namespace kelvaro::ui
