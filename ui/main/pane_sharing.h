#pragma once

#include "grid/fit_grid_columns.h"

class QSplitter;
class QWidget;

namespace kvr {

// The width a pane needs for the grids it holds side by side, with what stands around them:
// the least that shows every column whole, and what shows every title and value on one line.
// A pane without grids needs the width its own controls ask for.
using PaneWidths = GridWidths;
PaneWidths neededPaneWidths(const QWidget& pane);

// The splitter's panes side by side share its width by what their grids need: each gets the
// least it needs first, then what it wants, then the rest in proportion to that. They are shared
// again when the splitter changes size, and when it is shown with needs that have changed; a
// bar the user drags holds until then.
void shareColumnsByNeed(QSplitter& splitter);

// The pane never grows beyond what its grids want: a list of short names leaves the rest of the
// width to its neighbours.
void keepToWantedWidth(QWidget& pane);

} // namespace kvr
