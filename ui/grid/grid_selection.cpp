/*
 * Walks a grid's multi-row selection one table record at a time and restores the selection
 * afterwards. The constructor counts the selected rows; visit adds the current cell's row to the
 * selection, turns the selected view rows into record bookmarks so that a row moved by an edit is
 * still found, makes each one current and then goes back to the starting record. On a DatasetError
 * it cancels an edit and throws again naming the record. The destructor maps the bookmarks back to
 * rows and reselects them with the current cell.
 */
#include "grid_selection.h"

#include "dataset/dataset_error.h"

#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>

namespace kvr {

namespace {

// How a failure on one row of a selection reaches the user.
QString rowFailure(int recNo, const QString& message)
{
    return QStringLiteral("Riga %1: %2").arg(recNo).arg(message);
}

Bookmark bookmarkOfRow(const Table& table, int row)
{
    const Record* record = table.recordAt(row);
    // A row without a record gives a null bookmark.
    return record == nullptr ? Bookmark{} : Bookmark{record->serial};
}

int rowOfBookmark(const Table& table, Bookmark bookmark)
{
    // A linear search by serial; -1 when the record is no longer in the table, as after a delete
    // during the walk.
    for (int row = 0; row < table.recordCount(); ++row)
        if (table.recordAt(row)->serial == bookmark.serial)
            return row;
    return -1;
}

} // namespace

QList<int> selectedRows(const QTableView& grid)
{
    QList<int> rows;
    if (const QItemSelectionModel* selection = grid.selectionModel())
        for (const QModelIndex& index : selection->selectedRows())
            rows.append(index.row());
    // Sorted so callers get rows top to bottom whatever order the selection model reports.
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool goToRow(Table& table, int row)
{
    // recNo counts from 1 and rows from 0: row 4 is record 5. Returning here leaves a row being
    // filled in untouched.
    if (table.recNo() - 1 == row)
        return true;
    const Bookmark bookmark = bookmarkOfRow(table, row);
    return !bookmark.isNull() && table.gotoBookmark(bookmark);
}

void dropRefusedEdit(Table& table)
{
    // Only an existing row is cancelled; a row in insert state keeps its values.
    if (table.state() == Table::State::Edit)
        table.cancel();
}

SelectionWalk::SelectionWalk(QTableView& grid, Table& table)
    : grid_(grid), table_(table), count_(static_cast<int>(selectedRows(grid).size()))
{}

SelectionWalk::~SelectionWalk()
{
    if (!selected_.empty())
        restoreSelection();
}

void SelectionWalk::visit(const std::function<void()>& visitRow)
{
    // A one-row walk records no bookmarks, so the destructor restores nothing.
    if (!spansSeveralRows())
        return;
    QItemSelectionModel& selection = *grid_.selectionModel();
    const QModelIndex current = selection.currentIndex();
    // With no current cell, column() is -1 and column 0 is restored instead.
    currentColumn_ = std::max(current.column(), 0);
    if (current.isValid())
        selection.select(current, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Rows are followed by identity: a value posted to the order field moves its row.
    for (const int row : selectedRows(grid_))
        selected_.push_back(bookmarkOfRow(table_, row));
    // The starting record is taken after the bookmarks so the walk can return to it whatever the
    // visits change.
    const Bookmark start = table_.bookmark();
    try {
        for (const Bookmark row : selected_)
            if (table_.gotoBookmark(row))
                visitRow();
    } catch (const DatasetError& error) {
        // Read before the cancel and the return to the start, so the message names the record that
        // failed.
        const int failedRow = table_.recNo();
        dropRefusedEdit(table_);
        table_.gotoBookmark(start);
        throw DatasetError(rowFailure(failedRow, error.message()));
    }
    // Reached also when some bookmarks could not be gone to; those rows are simply not visited.
    table_.gotoBookmark(start);
}

void SelectionWalk::restoreSelection()
{
    QItemSelectionModel& selection = *grid_.selectionModel();
    const QAbstractItemModel& model = *selection.model();
    for (const Bookmark bookmark : selected_) {
        const int row = rowOfBookmark(table_, bookmark);
        // Records gone since the walk are skipped.
        if (row >= 0)
            selection.select(model.index(row, 0),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The current cell follows the table's current record, which visit left on its starting
    // record.
    const int currentRow = table_.recNo() - 1;
    if (currentRow >= 0)
        selection.setCurrentIndex(model.index(currentRow, currentColumn_),
                                  QItemSelectionModel::NoUpdate);
}

} // namespace kvr
