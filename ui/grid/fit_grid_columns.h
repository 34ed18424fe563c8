#pragma once

class QTableView;

namespace kvr {

// Fits the grid's columns to its width. A column whose field has a minimum width in its tag
// shares the width: first each gets its title's width, then what its widest value needs, then
// whatever is still free goes to them by their needs. When the grid is too narrow for all of
// that, the shortfall is taken from the room beyond the titles first and from the titles next,
// never narrowing a column below its tag. Columns sized to their contents take what their title
// and values need; every other column keeps its width.
//
// Where the grid keeps its titles whole (keepTitlesWhole), no column is narrowed below its
// widest value nor below the narrowest width that shows its whole title, on three lines if it
// must: the header grows to three lines while a title needs them, and a grid too narrow for its
// columns scrolls sideways.
void FitGridColumns(QTableView& grid);

// The widths a grid needs for its columns, with its frame, row header and scroll bar: the least
// that shows every column whole, and what shows every title and value on one line.
struct GridWidths
{
    int least = 0;
    int wanted = 0;

    bool operator==(const GridWidths&) const = default;
};
GridWidths neededGridWidths(QTableView& grid);

} // namespace kvr
