#include "grid_refits.h"

#include "fit_grid_columns.h"

#include <QHeaderView>
#include <QTableView>

namespace kvr {

void refitColumnsOnTitleClick(QTableView& grid)
{
    QHeaderView& header = *grid.horizontalHeader();
    header.setSectionsClickable(true);
    QObject::connect(&header, &QHeaderView::sectionClicked, &grid,
                     [&grid] { FitGridColumns(grid); });
}

} // namespace kvr
