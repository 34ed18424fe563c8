#pragma once

#include "dataset/table.h"
#include "texts/numbered_texts.h"

namespace kvr {

// Makes each row of the table current in turn, from the first, and calls `visit`.
template <typename Visit> void forEachRow(Table& table, Visit&& visit)
{
    for (table.first(); !table.eof(); table.next())
        visit();
}

// Deletes, one after the other, the rows for which `doomed` holds while they are current.
template <typename Doomed> void deleteRowsWhere(Table& table, Doomed&& doomed)
{
    table.first();
    while (!table.eof()) {
        if (doomed())
            table.deleteRecord(); // the next row becomes current
        else
            table.next();
    }
}

// Appends a row, lets `fill` assign its fields and posts it. A row the table refuses is left
// out.
template <typename Fill> void appendRow(Table& table, Fill&& fill)
{
    if (!table.append())
        return;
    fill();
    table.post();
}

// Whether a row's `_ID` lies in [low, high], found without moving the current row.
inline bool hasRowWithIdIn(const Table& table, int low, int high)
{
    const int id = table.def().fieldIndex(u"_ID");
    for (int position = 0; position < table.recordCount(); ++position) {
        const QVariant value = table.valueAt(position, id);
        if (!value.isNull() && value.toInt() >= low && value.toInt() <= high)
            return true;
    }
    return false;
}

} // namespace kvr
