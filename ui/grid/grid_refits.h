#pragma once

class QTableView;

namespace kvr {

// The grid's title click (DBGridTitleClick): re-fits its columns.
void refitColumnsOnTitleClick(QTableView& grid);

} // namespace kvr
