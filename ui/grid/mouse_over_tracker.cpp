#include "mouse_over_tracker.h"

#include "grid_fields.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>

namespace kvr {

namespace {

// The grid a watched area belongs to: its own viewport or the viewport of one of its headers.
QTableView* gridOfArea(QObject* area)
{
    QObject* owner = area->parent();
    if (auto* header = qobject_cast<QHeaderView*>(owner))
        owner = header->parent();
    return qobject_cast<QTableView*>(owner);
}

// Rows are counted from the top of what the grid shows, as the user sees them.
int shownRowAt(const QTableView& grid, int y)
{
    const int row = grid.rowAt(y);
    return row < 0 ? -1 : row - grid.rowAt(0) + 1;
}

void setColumnCursor(const QTableView& grid, QWidget& area, int modelColumn)
{
    if (modelColumn < 0) {
        area.unsetCursor();
        return;
    }
    const bool readOnly = isModelColumnReadOnly(grid, modelColumn);
    area.setCursor(readOnly ? Qt::ForbiddenCursor : Qt::PointingHandCursor);
}

} // namespace

MouseOverTracker::MouseOverTracker(QObject* parent) : QObject(parent) {}

void MouseOverTracker::watch(QTableView& grid)
{
    // The row header stands for the whole row and is never edited.
    grid.verticalHeader()->viewport()->setCursor(Qt::ForbiddenCursor);
    for (QWidget* area : {grid.viewport(), grid.horizontalHeader()->viewport(),
                          grid.verticalHeader()->viewport()}) {
        area->setMouseTracking(true);
        area->installEventFilter(this);
    }
}

bool MouseOverTracker::isUnderMouse(const QTableView& grid, int modelRow) const
{
    return &grid == grid_ && row_ > 0 && modelRow - grid.rowAt(0) + 1 == row_;
}

bool MouseOverTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        if (QTableView* grid = gridOfArea(watched))
            mouseMoved(*grid, *static_cast<QWidget*>(watched),
                       static_cast<QMouseEvent*>(event)->position().toPoint());
    }
    return QObject::eventFilter(watched, event);
}

void MouseOverTracker::mouseMoved(QTableView& grid, QWidget& area, const QPoint& position)
{
    if (&area == grid.verticalHeader()->viewport()) {
        setRow(grid, shownRowAt(grid, position.y()));
        return;
    }
    if (&area == grid.horizontalHeader()->viewport()) {
        setRow(grid, 0);
        setColumnCursor(grid, area, grid.horizontalHeader()->logicalIndexAt(position.x()));
        return;
    }
    setRow(grid, shownRowAt(grid, position.y()));
    setColumnCursor(grid, area, grid.columnAt(position.x()));
}

void MouseOverTracker::setRow(QTableView& grid, int row)
{
    if (row == row_ && &grid == grid_)
        return;
    // Both grids are redrawn: the one left loses its highlighted row, the one entered gains it.
    if (grid_ != nullptr && grid_ != &grid)
        grid_->viewport()->update();
    row_ = row;
    grid_ = &grid;
    grid.viewport()->update();
    emit rowChanged(row);
}

} // namespace kvr
