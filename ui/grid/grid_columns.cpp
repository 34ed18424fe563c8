/*
 * Shows a data source in a grid through a proxy that renames its columns, hiding every model
 * column and then showing, ordering and titling only the requested fields, so that the grid's
 * visual column n is the n-th requested one. The title functions find a field's model column
 * through modelColumnOfField, which treats a hidden column like one the grid lacks, and change or
 * read titles through the same proxy.
 */
#include "grid_columns.h"

#include "column_titles_proxy.h"
#include "grid_fields.h"

#include "dataset/data_source.h"

#include <QHeaderView>
#include <QTableView>

namespace kvr {

void showColumns(QTableView& grid, DataSource& source, const QList<GridColumn>& columns)
{
    auto* titled = new ColumnTitlesProxy(&grid);
    titled->setSourceModel(&source);
    grid.setModel(titled);
    // Everything starts hidden so that only the listed fields appear afterwards.
    for (int column = 0; column < source.columnCount(); ++column)
        grid.setColumnHidden(column, true);
    QHeaderView& header = *grid.horizontalHeader();
    for (int place = 0; place < columns.size(); ++place) {
        const int column = source.columnOfField(columns[place].field);
        grid.setColumnHidden(column, false);
        // The visual index is looked up again each time because earlier moves shift sections:
        // moving model column 5 to place 0 pushes model column 2 from visual 2 to visual 3.
        header.moveSection(header.visualIndex(column), place);
        titled->setColumnTitle(column, columns[place].title);
    }
    // setModel gave the grid a new selection model for the proxy, so binding must come after it.
    source.bindSelection(grid.selectionModel());
}

int gridColumnOf(const QTableView& grid, int modelColumn)
{
    return grid.horizontalHeader()->visualIndex(modelColumn);
}

namespace {

// The model column that shows the field, -1 when the grid does not show it.
int modelColumnOfField(const QTableView& grid, QStringView fieldName)
{
    const DataSource* source = gridDataSource(grid);
    const int column = source == nullptr ? -1 : source->columnOfField(fieldName);
    return column >= 0 && !grid.isColumnHidden(column) ? column : -1;
}

} // namespace

void setColumnTitle(QTableView& grid, QStringView fieldName, const QString& title)
{
    const int column = modelColumnOfField(grid, fieldName);
    // Only a grid whose model is the renaming proxy itself is retitled; otherwise nothing changes.
    if (auto* titled = qobject_cast<ColumnTitlesProxy*>(grid.model()); titled && column >= 0)
        titled->setColumnTitle(column, title);
}

QString columnTitle(const QTableView& grid, QStringView fieldName)
{
    const int column = modelColumnOfField(grid, fieldName);
    return column < 0 ? QString()
                      : grid.model()->headerData(column, Qt::Horizontal).toString();
}

} // namespace kvr
