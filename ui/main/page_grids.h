#pragma once

class QWidget;

namespace kvr {

class TDM;

// Binds every grid of the window's pages to its table in the catalogue: the columns it shows
// with their titles, how rows are selected, what cannot be edited, the minimum widths of its
// columns and the base colouring of its cells. Nested tables show the rows of their parent's
// current row.
void bindPageGrids(QWidget& window, TDM& dm);

} // namespace kvr
