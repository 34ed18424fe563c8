#pragma once

#include "dataset/table.h"
#include "texts/numbered_texts.h"

#include <vector>

namespace kvr {

// The k-th of a row's numbered slots that name another row: the field holding that row's
// number (e.g. `_IMsg`k, `_In`k) and the field holding its text (`_Msg`k, `_Input`k).
struct NumberedSlot
{
    Field& number;
    Field& text;
};

// Slots 1 to `count` of the table, looked up once so that walks over many rows need not.
inline std::vector<NumberedSlot> numberedSlots(Table& table, const QString& numberPrefix,
                                               const QString& textPrefix, int count)
{
    std::vector<NumberedSlot> found;
    for (int k = 1; k <= count; ++k)
        found.push_back({table.fieldByName(numberedText(numberPrefix, k)),
                         table.fieldByName(numberedText(textPrefix, k))});
    return found;
}

// Makes each row of the table current in turn, from the first, and calls `visit`.
template <typename Visit> void forEachRow(Table& table, Visit&& visit)
{
    for (table.first(); !table.eof(); table.next())
        visit();
}

// Makes current, one after the other, only the rows for which `wanted(position)` holds, and
// calls `visit(position)`. `wanted` reads the rows without moving (see Table::valueAt), so the
// rows left alone are never made current.
template <typename Wanted, typename Visit>
void forEachRowWhere(Table& table, Wanted&& wanted, Visit&& visit)
{
    table.checkBrowseMode();
    for (int position = 0; position < table.recordCount(); ++position) {
        if (!wanted(position))
            continue;
        table.setRecNo(position + 1);
        visit(position);
    }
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
