#pragma once

#include <QString>
#include <QStringView>

class QModelIndex;
class QTableView;

namespace kvr {

class DataSource;
class Field;

// The data source a grid shows, through the proxies that only retitle its columns; none when
// the grid shows something else.
DataSource* gridDataSource(const QTableView& grid);

// The field a grid's column shows (columns as the user sees them, from 0); none for a column
// without a field.
Field* columnField(const QTableView& grid, int gridColumn);

// The field a column of the grid's model shows, shown or hidden; none for a column without a
// field.
Field* fieldOfModelColumn(const QTableView& grid, int modelColumn);

// The field a model index of the grid's model shows; none for a column without a field.
Field* fieldOfIndex(const QTableView& grid, const QModelIndex& index);

// The name of that field; empty for a column without a field.
QString fieldNameOfIndex(const QTableView& grid, const QModelIndex& index);

// The number of columns the grid shows.
int gridColumnCount(const QTableView& grid);

// A read-only column is shown but never edited in this grid, whatever its field allows.
void setColumnReadOnly(QTableView& grid, int gridColumn, bool readOnly = true);
bool isColumnReadOnly(const QTableView& grid, int gridColumn);
// The same for a column of the grid's model, shown or hidden.
bool isModelColumnReadOnly(const QTableView& grid, int modelColumn);

// The first of the grid's columns that shows the field; 0 when none does. Throws DatasetError
// when the grid's table has no field of that name.
int ColumnIndexByField(const QTableView& grid, QStringView fieldName);

} // namespace kvr
