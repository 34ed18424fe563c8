#pragma once

class QTableView;

namespace kvr {

// The narrowest a column may become; fitting keeps columns with a minimum at that or wider.
constexpr int MinimumColumnWidth = 16;

// The look every grid of the program shares: a pale blue background, lines between rows and
// columns, and bold column titles.
void styleGrid(QTableView& grid);

} // namespace kvr
