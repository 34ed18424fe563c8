#pragma once

class QTableView;

namespace kvr {

// Shares the grid's free width (or its lack) equally among the columns whose field has a
// minimum width in its tag, never narrowing one of them below that minimum; the other columns
// keep their widths.
void FitGridColumns(QTableView& grid);

} // namespace kvr
