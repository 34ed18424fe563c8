#pragma once

#include <QList>
#include <QString>

class QTableView;

namespace kvr {

class DataSource;

// A column of a grid: the field it shows and its title.
struct GridColumn
{
    QString field;
    QString title;
};

// Shows the data source in the grid with only the given fields, in the given order, under the
// given titles, and ties the grid's current row to the table's. The grid's column n is then the
// n-th of `columns`.
void showColumns(QTableView& grid, DataSource& source, const QList<GridColumn>& columns);

// The grid's column (as the user sees it) of a model index's column.
int gridColumnOf(const QTableView& grid, int modelColumn);

// The title of the grid's column that shows the field; a field the grid does not show has none.
void setColumnTitle(QTableView& grid, QStringView fieldName, const QString& title);
QString columnTitle(const QTableView& grid, QStringView fieldName);

} // namespace kvr
