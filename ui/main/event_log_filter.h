#pragma once

#include <QString>

namespace kvr {

class Field;
class Table;

// What the event-log grid's pop-up menu offers for filtering.
struct EventLogFilterMenu
{
    bool enabled = false;
    QString caption; // of the "filter by" item; only meaningful when enabled
};

// Filtering needs a row and a column that holds event data: the first two columns of the grid
// are the day colour and the row number.
EventLogFilterMenu eventLogFilterMenu(const Table& log, int selectedColumn,
                                      const Field* selectedField);

// Shows only the rows that match the selected cell: the same date and time, or, for the texts
// of category, event, object and reading, rows whose text contains the selected text (letter
// case counting). Any other field leaves the log as it is.
void filterEventLogBySelection(Table& log, const Field& selected);

// All rows again, ordered by date and time, without a key range. The last filter stays with
// the log, switched off.
void clearEventLogFilter(Table& log);

} // namespace kvr
