#pragma once

class QTableView;

namespace kvr {

// The look every grid of the program shares: a pale blue background, lines between rows and
// columns, and bold column titles.
void styleGrid(QTableView& grid);

} // namespace kvr
