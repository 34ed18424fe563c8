/*
 * Resolves what a grid's columns show by peeling the grid's proxy models down to the DataSource
 * and mapping model columns to table fields. Grid columns, as the user sees them, become model
 * columns by listing the shown header sections in on-screen order, skipping hidden ones. Read-only
 * flags are kept by the ColumnTitlesProxy, which must be the grid's model itself; with any other
 * model no column is read-only and setting the flag does nothing.
 */
#include "grid_fields.h"

#include "column_titles_proxy.h"

#include "dataset/data_source.h"
#include "dataset/field.h"
#include "dataset/table.h"

#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QList>
#include <QTableView>

namespace kvr {

DataSource* gridDataSource(const QTableView& grid)
{
    QAbstractItemModel* model = grid.model();
    // Each proxy layer is peeled whatever its kind; a null model ends the loop and yields null.
    while (auto* proxy = qobject_cast<QAbstractProxyModel*>(model))
        model = proxy->sourceModel();
    return qobject_cast<DataSource*>(model);
}

Field* fieldOfModelColumn(const QTableView& grid, int modelColumn)
{
    // The grid's proxies only retitle columns, so their column numbers are the data source's.
    DataSource* source = gridDataSource(grid);
    // A grid column past the shown ones arrives here as -1 from modelColumnAt and has no field.
    if (source == nullptr || modelColumn < 0)
        return nullptr;
    const int fieldIndex = source->fieldIndexOfColumn(modelColumn);
    // A negative field index marks a model column not backed by any field.
    return fieldIndex < 0 ? nullptr : &source->table().field(fieldIndex);
}

Field* fieldOfIndex(const QTableView& grid, const QModelIndex& index)
{
    return fieldOfModelColumn(grid, index.column());
}

int gridColumnCount(const QTableView& grid)
{
    const QHeaderView& header = *grid.horizontalHeader();
    // Ten sections with seven hidden give 3.
    return header.count() - header.hiddenSectionCount();
}

namespace {

// The model columns the grid shows, in the order the user sees them.
QList<int> shownModelColumns(const QTableView& grid)
{
    const QHeaderView& header = *grid.horizontalHeader();
    QList<int> shown;
    // Walks visual positions, not model columns: visual 0 on model 4, visual 1 on hidden model 0
    // and visual 2 on model 2 give [4, 2].
    for (int visual = 0; visual < header.count(); ++visual) {
        const int logical = header.logicalIndex(visual);
        if (!header.isSectionHidden(logical))
            shown.append(logical);
    }
    return shown;
}

// The model column at a place among the shown columns.
int modelColumnAt(const QTableView& grid, int gridColumn)
{
    // A place beyond the shown columns gives -1.
    return shownModelColumns(grid).value(gridColumn, -1);
}

} // namespace

Field* columnField(const QTableView& grid, int gridColumn)
{
    return fieldOfModelColumn(grid, modelColumnAt(grid, gridColumn));
}

void setColumnReadOnly(QTableView& grid, int gridColumn, bool readOnly)
{
    if (auto* titled = qobject_cast<ColumnTitlesProxy*>(grid.model()))
        titled->setColumnReadOnly(modelColumnAt(grid, gridColumn), readOnly);
}

bool isColumnReadOnly(const QTableView& grid, int gridColumn)
{
    return isModelColumnReadOnly(grid, modelColumnAt(grid, gridColumn));
}

bool isModelColumnReadOnly(const QTableView& grid, int modelColumn)
{
    if (auto* titled = qobject_cast<const ColumnTitlesProxy*>(grid.model()))
        return titled->isColumnReadOnly(modelColumn);
    // A grid not showing the renaming proxy directly has no read-only columns.
    return false;
}

QString fieldNameOfIndex(const QTableView& grid, const QModelIndex& index)
{
    const Field* field = fieldOfIndex(grid, index);
    return field == nullptr ? QString() : field->fieldName();
}

int ColumnIndexByField(const QTableView& grid, QStringView fieldName)
{
    DataSource* source = gridDataSource(grid);
    if (source == nullptr)
        return 0;
    // Fields are compared by address, so the match relies on fieldOfModelColumn handing out
    // references into this same table.
    const Field& wanted = source->table().fieldByName(fieldName);
    const QList<int> shown = shownModelColumns(grid);
    // The answer is a place among shown columns, so a hidden column showing the field is skipped.
    for (int column = 0; column < shown.size(); ++column)
        if (fieldOfModelColumn(grid, shown.at(column)) == &wanted)
            return column;
    return 0;
}

} // namespace kvr
