#pragma once

class QAbstractItemModel;
class QTableView;
class QWidget;

namespace kvr {

// The widths fitting never goes below, kept by the field behind each column: nothing for the
// first column, 16 pixels for every other one.
void setMinimumColumnWidths(QTableView& grid);

// The grid's column (as the user sees it) takes the width its title and values need instead of
// sharing the grid's width.
void sizeColumnToContents(QTableView& grid, int gridColumn);

// Fits the grid's columns to its width whenever it is shown or resized (with the window, a
// splitter or a page coming to the front), and while it is shown whenever its rows change: an
// edit posted, rows begun or removed, a transfer or another installation. The changes made in one
// go are fitted once, after them.
void keepColumnsFitted(QTableView& grid);

// What the grid's cells show is also looked up in another model's rows (a word, a name, a
// switch): a change there measures the grid's columns again, and re-fits them while it is shown.
void refitOnChangesOf(QTableView& grid, const QAbstractItemModel& lookedUpIn);

// The grid's titles are never cut: a title breaks at its blanks onto a second line where its
// line does not fit, fitting never makes a column narrower than that, and a grid too narrow for
// its columns scrolls sideways.
void keepTitlesWhole(QTableView& grid);

// Fits the columns of every grid on the window that is shown now, after its columns were shown
// or hidden; the others are fitted when they are shown.
void refitShownGrids(QWidget& window);

// The grid's title click (DBGridTitleClick): re-fits its columns.
void refitColumnsOnTitleClick(QTableView& grid);

} // namespace kvr
