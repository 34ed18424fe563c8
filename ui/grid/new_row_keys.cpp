/*
 * Turns grid key presses into new table rows: Insert inserts before the current row, Down on the
 * last record appends. Before either, each insert check is asked in order; a false ends quietly
 * and a DatasetError is reported through editFailed. The filter is installed on the grid by the
 * constructor and is owned by it as its parent.
 */
#include "new_row_keys.h"

#include "grid_fields.h"

#include "dataset/data_source.h"
#include "dataset/dataset_error.h"
#include "dataset/table.h"

#include <QKeyEvent>
#include <QTableView>

namespace kvr {

NewRowKeys::NewRowKeys(QTableView& grid, InsertCheck mayInsert)
    : QObject(&grid), grid_(grid), insertChecks_{std::move(mayInsert)}
{
    grid.installEventFilter(this);
}

bool NewRowKeys::onLastRow(const Table& table) const
{
    // recNo counts from 1, so with ten records the last row has recNo 10.
    return table.recNo() >= table.recordCount();
}

bool NewRowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &grid_ || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    DataSource* source = gridDataSource(grid_);
    // In a grid that cannot be edited the keys reach the grid as usual.
    if (source == nullptr || grid_.editTriggers() == QAbstractItemView::NoEditTriggers)
        return false;
    Table& table = source->table();
    if (key == Qt::Key_Insert) {
        beginRow(table, false);
        // Insert is consumed even when a check refuses the row.
        return true;
    }
    if (key != Qt::Key_Down || !onLastRow(table))
        return false;
    // An untouched new row is not followed by another.
    if (!(table.state() == Table::State::Insert && !table.isModified()))
        beginRow(table, true);
    // Down on the last record is consumed even when no row is begun, so the view does not move.
    return true;
}

void NewRowKeys::beginRow(Table& table, bool atEnd)
{
    try {
        for (const InsertCheck& mayInsert : insertChecks_)
            if (mayInsert && !mayInsert(table))
                return;
        if (atEnd ? table.append() : table.insert())
            emit rowBegun();
    } catch (const DatasetError& error) {
        emit editFailed(error.message());
    }
}

} // namespace kvr
