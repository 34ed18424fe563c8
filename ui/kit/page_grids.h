#pragma once

#include <QString>

#include <functional>

class QTableView;

namespace kvr {

class ComboCellDelegate;
class TDM;
class WindowComponents;

// Binds every grid of the window's pages to its table in the catalogue: the columns it shows
// with their titles, how rows are selected, what cannot be edited, the minimum widths of its
// columns and the base colouring of its cells. Nested tables show the rows of their parent's
// current row. The user may begin rows in the editable grids up to the panel model's limits.
// Whatever the catalogue refuses is told through `showError`.
void bindPageGrids(const WindowComponents& window, TDM& dm,
                   const std::function<void(const QString&)>& showError);

// The cells of a bound page grid: their painting, their editors and their toggles.
ComboCellDelegate& cellsOf(QTableView& grid);

} // namespace kvr
