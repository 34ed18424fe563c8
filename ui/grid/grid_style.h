#pragma once

class QTableView;

namespace kvr {

// The minimum width that fitting keeps for most columns (their field's tag).
constexpr int MinimumColumnWidth = 16;

// The look every grid of the program shares: a pale blue background, lines between rows and
// columns, one line of text per cell, and bold column titles.
void styleGrid(QTableView& grid);

} // namespace kvr
