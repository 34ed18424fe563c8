#pragma once

class QTableView;

namespace kvr {

// The widths fitting never goes below, kept by the field behind each column: nothing for the
// first column, 16 pixels for every other one.
void setMinimumColumnWidths(QTableView& grid);

// Fits the grid's columns to its width whenever it is shown or resized (with the window, a
// splitter or a page coming to the front).
void keepColumnsFitted(QTableView& grid);

// The grid's title click (DBGridTitleClick): re-fits its columns.
void refitColumnsOnTitleClick(QTableView& grid);

} // namespace kvr
