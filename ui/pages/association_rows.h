#pragma once

class QTableView;

namespace kvr {

class Table;

// Adds the rows selected in `source` (a grid of inputs, users or partials) to the link table of
// the current output, partial or group: a row not linked yet gets a link row with its `_ID` and
// `_Nome`; a row linked already is not added twice. The grid's selection is cleared afterwards.
void addSelectedRows(QTableView& source, Table& links);

// Deletes the rows selected in a grid of link rows, then clears its selection. Returns false
// when nothing was selected.
bool removeSelectedRows(QTableView& links);

// The grid selects nothing by itself: its rows are selected by toggleCurrentRowSelection alone.
void selectByClicksOnly(QTableView& grid);

// Inverts the selection of the grid's current row; true when rows remain selected.
bool toggleCurrentRowSelection(QTableView& grid);

// Titles the name column of a link list after the owner whose links it shows, the current row
// of `owners`: its `_Nome` followed by its first message word in brackets. Without owners the
// title stays as it is.
void titleWithCurrentOwner(QTableView& links, Table& owners);

} // namespace kvr
