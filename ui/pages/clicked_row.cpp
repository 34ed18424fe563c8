/*
 * Row-change helpers for grid clicks: one wraps a change in go-to-row, edit and post, dropping a
 * refused edit; the other inverts a flag and numbers the row by its place.
 */
#include "clicked_row.h"

#include "grid/grid_selection.h"

#include "dataset/dataset_error.h"
#include "dataset/table.h"
#include "panel/row_numbers.h"

namespace kvr {

void changeClickedRow(Table& table, int row, const std::function<void()>& change,
                      const std::function<void(const QString&)>& showError)
{
    try {
        if (!goToRow(table, row))
            return;
        table.edit();
        change();
        // The post happens only if the change left the table in edit state.
        if (table.isEditing())
            table.post();
    } catch (const DatasetError& error) {
        dropRefusedEdit(table);
        showError(error.message());
    }
}

void invertNumberedFlag(Table& table, Field& flag)
{
    flag.setAsBoolean(!flag.asBoolean());
    const int place = table.recNo();
    // Example: for the row at record 5, `_ID` becomes 5 when freeRowNumber reports success;
    // otherwise only the flag changes.
    if (freeRowNumber(table, {place, place}, place - 1))
        table.fieldByName(u"_ID").setAsInteger(place);
}

} // namespace kvr
