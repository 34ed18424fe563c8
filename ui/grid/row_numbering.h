#pragma once

#include "dataset/table.h"

#include <QObject>

namespace kvr {

class DataSource;
class NewRowKeys;
struct PanelLimits;

// A row the user begins in a grid gets, when it is posted, an `_ID` that no other row of its table
// holds among the panel's slots for the table under the loaded `limits`: its place, when that is
// free, else the lowest free one. So the link never sends two rows to one slot, nor one to a slot
// the panel lacks. A timer's outputs stand for the installation's outputs: a begun one takes the
// number of an output the timer lacks, never that of an output whose expansion is off. Where
// every slot is taken, or the table's numbers name rows of another table, the row is not begun
// and the user is told why. Rows that exist already keep their `_ID` whatever is edited in them
// (an output's `_ID` is its number on the panel, and outputs may have gaps), and rows the program
// adds keep the numbers it gives them.
void numberBegunRows(NewRowKeys& keys, const PanelLimits& limits);

// The numbering of one table, shared by every grid that shows it; it lives as long as the
// table's data source.
class RowNumbering : public QObject
{
    Q_OBJECT

public:
    static RowNumbering& of(DataSource& source, const PanelLimits& limits);
    ~RowNumbering() override;

    // Throws DatasetError, saying why, when a new row could get no number.
    void checkNumberFree() const;
    void rowBegun(); // the table's current row is a new row the user began

private:
    RowNumbering(DataSource& source, const PanelLimits& limits);
    int freeNumber(int ownPosition) const;
    void beforePost();

    Table& table_;
    const PanelLimits& limits_;
    Bookmark begun_;
};

} // namespace kvr
