#include "ui/qt/TextGridView.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <utility>

namespace kelvaro::ui {

namespace {

void SetUpHeader(QHeaderView& header) {
    header.setSectionResizeMode(QHeaderView::Fixed);
    header.setSectionsClickable(false);
    header.setHighlightSections(false);
    header.setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

TextGridView::TextGridView(const TextTable& table, int fixedColumns, SelectCell selectCell,
                           QWidget* parent)
    : QTableView(parent),
      table_(table),
      selectCell_(std::move(selectCell)),
      model_(table, fixedColumns) {
    setModel(&model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);

    QHeaderView* columns = horizontalHeader();
    SetUpHeader(*columns);
    columns->setDefaultSectionSize(kDefaultColumnWidth);
    columns->setFixedHeight(kDefaultRowHeight);
    QHeaderView* rows = verticalHeader();
    SetUpHeader(*rows);
    rows->setDefaultSectionSize(kDefaultRowHeight);
    rows->setMinimumSectionSize(kDefaultRowHeight);
    rows->setVisible(fixedColumns > 0);

    for (QWidget* area : {viewport(), columns->viewport(), rows->viewport()}) {
        area->installEventFilter(this);
    }
    ShowCurrentCell();
}

void TextGridView::Refresh() {
    if (model_.Refresh()) ShowCurrentCell();
}

GridCell TextGridView::CellAt(QPoint point) const {
    const QHeaderView* columns = horizontalHeader();
    const QHeaderView* rows = verticalHeader();
    const int fixedColumns = model_.FixedColumns();
    if (viewport()->geometry().contains(point)) {
        const QModelIndex index = indexAt(point - viewport()->pos());
        if (!index.isValid()) return {};
        return {model_.ColumnOf(index), model_.RowOf(index)};
    }
    if (columns->geometry().contains(point)) {
        const int section = columns->logicalIndexAt(point.x() - columns->x());
        if (section < 0) return {};
        return {section + fixedColumns, 0};
    }
    if (rows->isVisible() && rows->geometry().contains(point)) {
        const int section = rows->logicalIndexAt(point.y() - rows->y());
        if (section < 0) return {};
        return {0, section + 1};
    }
    // The corner where the fixed row and the fixed column meet.
    if (rows->isVisible() && point.x() >= rows->x() && point.x() < columns->x() &&
        point.y() >= columns->y() && point.y() < columns->y() + columns->height()) {
        return {0, 0};
    }
    return {};
}

void TextGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (showingCurrentCell_ || !current.isValid()) return;
    selectCell_(model_.ColumnOf(current), model_.RowOf(current));
}

void TextGridView::ShowCurrentCell() {
    const QModelIndex cell = model_.IndexOfCell(table_.CurrentColumn(), table_.CurrentRow());
    if (cell == currentIndex()) return;
    showingCurrentCell_ = true;
    if (cell.isValid()) {
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    } else {
        selectionModel()->clear();
    }
    showingCurrentCell_ = false;
}

bool TextGridView::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick) {
        return QTableView::eventFilter(watched, event);
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress) {
        const QPoint point =
            static_cast<QWidget*>(watched)->mapTo(this, mouse->position().toPoint());
        const GridCell cell = CellAt(point);
        emit CellMouseDown(mouse->button(), cell.column, cell.row);
    }
    return mouse->button() != Qt::LeftButton;
}

}  // namespace kelvaro::ui
