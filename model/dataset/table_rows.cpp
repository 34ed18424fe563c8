/*
 * Empties a table's view row by row through its own delete path, with the views kept quiet
 * meanwhile.
 */
#include "table_rows.h"

#include "table.h"

namespace kvr {

void deleteAllRows(Table& table)
{
    table.checkBrowseMode();
    const ControlsDisabler quiet(table);
    while (!table.isEmpty()) {
        table.first();
        table.deleteRecord();
    }
}

} // namespace kvr
