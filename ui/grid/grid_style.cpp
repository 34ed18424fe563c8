#include "grid_style.h"

#include <QHeaderView>
#include <QTableView>

namespace kvr {

void styleGrid(QTableView& grid)
{
    QPalette palette = grid.palette();
    palette.setColor(QPalette::Base, QColor(237, 242, 252));
    grid.setPalette(palette);
    grid.setShowGrid(true);
    grid.setWordWrap(false); // a cell shows one line, cut with an ellipsis
    // Column widths are the program's own: design widths of a few pixels and the floors of
    // fitting, which the fields' tags keep; Qt's larger default minimum would override both.
    grid.horizontalHeader()->setMinimumSectionSize(1);
    QFont titles = grid.horizontalHeader()->font();
    titles.setBold(true);
    grid.horizontalHeader()->setFont(titles);
}

} // namespace kvr
