#include "current_rows_keeper.h"

namespace kvr {

CurrentRowsKeeper::CurrentRowsKeeper(std::initializer_list<Table*> tables)
{
    for (Table* table : tables)
        keep(*table);
}

void CurrentRowsKeeper::keep(Table& table)
{
    table.disableControls();
    kept_.push_back({&table, table.bookmark()});
    // Moving a row of this table shows other rows in the tables below it.
    for (Table* detail : table.detailTables())
        keep(*detail);
}

CurrentRowsKeeper::~CurrentRowsKeeper()
{
    for (const Kept& kept : kept_)
        if (kept.table->bookmarkValid(kept.row))
            kept.table->gotoBookmark(kept.row);
    for (const Kept& kept : kept_)
        kept.table->enableControls();
}

} // namespace kvr
