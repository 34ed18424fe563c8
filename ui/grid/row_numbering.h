#pragma once

#include "dataset/table.h"

#include <QObject>

namespace kvr {

class DataSource;
class NewRowKeys;

// A row the user begins in a grid is numbered by its place: when it is posted, its `_ID`
// becomes its record number. Rows that exist already keep their `_ID` whatever is edited in
// them (an output's `_ID` is its number on the panel, and outputs may have gaps), and rows the
// program adds keep the numbers it gives them.
void numberBegunRows(NewRowKeys& keys);

// The numbering of one table, shared by every grid that shows it; it lives as long as the
// table's data source.
class RowNumbering : public QObject
{
    Q_OBJECT

public:
    static RowNumbering& of(DataSource& source);
    ~RowNumbering() override;

    void rowBegun(); // the table's current row is a new row the user began

private:
    explicit RowNumbering(DataSource& source);
    void beforePost();

    Table& table_;
    Bookmark begun_;
};

} // namespace kvr
