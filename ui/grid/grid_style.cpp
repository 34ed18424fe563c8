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
    // Fitting may narrow a column down to the minimum its field asks for, smaller than Qt's.
    grid.horizontalHeader()->setMinimumSectionSize(MinimumColumnWidth);
    QFont titles = grid.horizontalHeader()->font();
    titles.setBold(true);
    grid.horizontalHeader()->setFont(titles);
}

} // namespace kvr
