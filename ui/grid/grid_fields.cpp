#include "grid_fields.h"

#include "column_titles_proxy.h"

#include "dataset/data_source.h"
#include "dataset/field.h"
#include "dataset/table.h"

#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QTableView>

namespace kvr {

DataSource* gridDataSource(const QTableView& grid)
{
    QAbstractItemModel* model = grid.model();
    while (auto* proxy = qobject_cast<QAbstractProxyModel*>(model))
        model = proxy->sourceModel();
    return qobject_cast<DataSource*>(model);
}

Field* fieldOfIndex(const QTableView& grid, const QModelIndex& index)
{
    // The grid's proxies only retitle columns, so their column numbers are the data source's.
    DataSource* source = gridDataSource(grid);
    const int fieldIndex = source == nullptr ? -1 : source->fieldIndexOfColumn(index.column());
    return fieldIndex < 0 ? nullptr : &source->table().field(fieldIndex);
}

int gridColumnCount(const QTableView& grid)
{
    const QHeaderView& header = *grid.horizontalHeader();
    return header.count() - header.hiddenSectionCount();
}

namespace {

// The model column at a place among the shown columns.
int modelColumnAt(const QTableView& grid, int gridColumn)
{
    const QHeaderView& header = *grid.horizontalHeader();
    int shown = 0;
    for (int visual = 0; visual < header.count(); ++visual) {
        const int logical = header.logicalIndex(visual);
        if (header.isSectionHidden(logical))
            continue;
        if (shown++ == gridColumn)
            return logical;
    }
    return -1;
}

} // namespace

Field* columnField(const QTableView& grid, int gridColumn)
{
    DataSource* source = gridDataSource(grid);
    const int column = modelColumnAt(grid, gridColumn);
    if (source == nullptr || column < 0)
        return nullptr;
    const int fieldIndex = source->fieldIndexOfColumn(column);
    return fieldIndex < 0 ? nullptr : &source->table().field(fieldIndex);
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
    return false;
}

int ColumnIndexByField(const QTableView& grid, QStringView fieldName)
{
    for (int column = 0; column < gridColumnCount(grid); ++column) {
        const Field* field = columnField(grid, column);
        if (field != nullptr && field->fieldName() == fieldName)
            return column;
    }
    return 0;
}

} // namespace kvr
