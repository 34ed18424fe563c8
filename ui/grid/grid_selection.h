#pragma once

#include "dataset/table.h"

#include <QList>

#include <functional>
#include <vector>

class QTableView;

namespace kvr {

// The rows the user has selected in a grid, top to bottom: whole rows, as a multi-selection
// grid selects them.
QList<int> selectedRows(const QTableView& grid);

// Makes a row of the grid (a row of the table's view) the table's current row. A row being
// filled in stays as it is when it is already current.
bool goToRow(Table& table, int row);

// Drops the change a refused value left on an existing row. A new row being filled in keeps
// what it has: the refused value never reached it.
void dropRefusedEdit(Table& table);

// Visits the rows selected in a grid, as the apply-to-selection operations do. The selection is
// counted when the walk is made, before anything changes. Only a selection of more than one row
// is visited: the current row is marked as selected too, every selected row is made current in
// turn, and the row that was current is current again at the end.
//
// The selection survives the walk: a table whose controls were disabled meanwhile gives its
// grids a fresh model, and the grid then selects again the rows it had, with its current cell.
// Declare the walk before disabling the controls so that it restores after they are enabled.
class SelectionWalk
{
public:
    SelectionWalk(QTableView& grid, Table& table);
    ~SelectionWalk();
    SelectionWalk(const SelectionWalk&) = delete;
    SelectionWalk& operator=(const SelectionWalk&) = delete;

    bool spansSeveralRows() const { return count_ > 1; }

    // Runs `visit` with each selected row current. When a row fails with a DatasetError its
    // pending change is cancelled, the first current row is current again and the error is
    // thrown on, naming the row by its record number; the rows already visited keep their new
    // values.
    void visit(const std::function<void()>& visitRow);

private:
    void restoreSelection();

    QTableView& grid_;
    Table& table_;
    int count_;
    std::vector<Bookmark> selected_;
    int currentColumn_ = 0;
};

} // namespace kvr
