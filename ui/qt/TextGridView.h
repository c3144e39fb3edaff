#pragma once

// A string grid over a TextTable: fixed cells in the header views, one
// selected cell, vertical scroll bar only, and the table's current cell kept
// in step with the view's in both directions. Mouse buttons other than the
// left one are reported and go no further, so they never move the selection.
// The table belongs to a model, which takes the current cell the user moves to.

#include <QTableView>
#include <functional>

#include "game/TextTable.h"
#include "ui/common/WindowLayout.h"
#include "ui/qt/TextTableModel.h"

namespace kelvaro::ui {

struct GridCell {
    int column = -1;
    int row = -1;
};

class TextGridView : public QTableView {
    Q_OBJECT

public:
    static constexpr int kDefaultColumnWidth = layout::kGridColumnWidth;
    static constexpr int kDefaultRowHeight = layout::kGridRowHeight;

    using SelectCell = std::function<void(int column, int row)>;

    TextGridView(const TextTable& table, int fixedColumns, SelectCell selectCell, QWidget* parent);

    TextTableModel& Model() { return model_; }
    // Shows what changed in the table since the last call, its current cell
    // included; nothing to do when nothing changed.
    void Refresh();
    // The table cell under a point of this widget; (-1, -1) outside the cells.
    GridCell CellAt(QPoint point) const;

    void keyboardSearch(const QString&) override {}  // typing never moves the current cell

signals:
    void CellMouseDown(Qt::MouseButton button, int column, int row);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowCurrentCell();

    const TextTable& table_;
    SelectCell selectCell_;
    TextTableModel model_;
    bool showingCurrentCell_ = false;
};

}  // namespace kelvaro::ui
