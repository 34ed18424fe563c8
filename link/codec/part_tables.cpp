#include "part_tables.h"

#include "dataset/table.h"

namespace kvr {

namespace {

// Posting can fail (a rule or a conversion); a row that cannot be posted is given up rather
// than left in edit mode, so the table is usable again.
void leaveEditMode(Table& table) noexcept
{
    try {
        table.checkBrowseMode();
    } catch (...) {
        table.cancel();
    }
}

} // namespace

PartTables::PartTables(const std::vector<Table*>& tables, Rows rows) : rows_(rows)
{
    held_.reserve(tables.size());
    try {
        for (Table* table : tables) {
            table->checkBrowseMode();
            table->disableControls();
            held_.push_back({table, table->recNo()});
        }
    } catch (...) {
        release();
        throw;
    }
}

PartTables::~PartTables()
{
    release();
}

void PartTables::release() noexcept
{
    for (const Held& held : held_) {
        leaveEditMode(*held.table);
        if (rows_ == Rows::Restore && held.recNo > 0) {
            try {
                held.table->setRecNo(held.recNo);
            } catch (...) {
                // The row may be gone; the table stays where it is.
            }
        }
        held.table->enableControls();
    }
    held_.clear();
}

} // namespace kvr
