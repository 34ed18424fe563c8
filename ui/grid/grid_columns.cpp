#include "grid_columns.h"

#include "column_titles_proxy.h"

#include "dataset/data_source.h"

#include <QHeaderView>
#include <QTableView>

namespace kvr {

void showColumns(QTableView& grid, DataSource& source, const QList<GridColumn>& columns)
{
    auto* titled = new ColumnTitlesProxy(&grid);
    titled->setSourceModel(&source);
    grid.setModel(titled);
    for (int column = 0; column < source.columnCount(); ++column)
        grid.setColumnHidden(column, true);
    QHeaderView& header = *grid.horizontalHeader();
    for (int place = 0; place < columns.size(); ++place) {
        const int column = source.columnOfField(columns[place].field);
        grid.setColumnHidden(column, false);
        header.moveSection(header.visualIndex(column), place);
        titled->setColumnTitle(column, columns[place].title);
    }
    source.bindSelection(grid.selectionModel());
}

int gridColumnOf(const QTableView& grid, int modelColumn)
{
    return grid.horizontalHeader()->visualIndex(modelColumn);
}

} // namespace kvr
