/*
 * Holds the tables a part works on for one call and puts them back, however the call ends. The
 * constructor checks the order, puts each table in browse mode, disables its controls and
 * remembers its row; release undoes this in three passes over the same order.
 */
#include "part_tables.h"

#include "codec_error.h"
#include "row_access.h"

#include "dataset/table.h"

#include <algorithm>

namespace kvr {

namespace {

bool isNestedIn(const Table& table, const Table& ancestor)
{
    for (const Table* parent = table.parentTable(); parent; parent = parent->parentTable())
        if (parent == &ancestor)
            return true;
    return false;
}

void requireParentsFirst(const std::vector<HeldTable>& tables)
{
    for (auto held = tables.begin(); held != tables.end(); ++held) {
        // Looks for a later entry that is an ancestor of this one; finding any breaks the
        // parent-first order.
        const auto parentAfter = std::find_if(held + 1, tables.end(), [&](const HeldTable& later) {
            return isNestedIn(*held->table, *later.table);
        });
        if (parentAfter != tables.end())
            throw CodecError(QStringLiteral("%1 is held before the table it is nested in, %2")
                                 .arg(held->table->name(), parentAfter->table->name()));
    }
}

void leaveRow(Table& table, RowAfterPart after, int recNo) noexcept
{
    try {
        // Stay matches neither branch and leaves the row alone, as does a remembered recNo of zero
        // or less.
        if (after == RowAfterPart::First)
            table.first();
        else if (after == RowAfterPart::Restore && recNo > 0)
            table.setRecNo(recNo);
    } catch (...) {
        // The row may be gone, or its nested rows unreadable; the table stays where it is.
    }
}

} // namespace

PartTables::PartTables(const std::vector<HeldTable>& tables)
{
    requireParentsFirst(tables);
    held_.reserve(tables.size());
    // A throwing constructor runs no destructor, so the tables held so far are released here
    // before the error goes on.
    try {
        for (const HeldTable& held : tables) {
            held.table->checkBrowseMode();
            held.table->disableControls();
            held_.push_back({held, held.table->recNo()});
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
    // Every pending change is posted before any parent moves away from it.
    for (const Held& held : held_)
        leaveEditMode(*held.held.table);
    // Rows move in the given order, so a parent settles before the tables nested in it.
    for (const Held& held : held_)
        leaveRow(*held.held.table, held.held.after, held.recNo);
    // Controls come back only after every row is placed, so grids repaint once.
    for (const Held& held : held_)
        held.held.table->enableControls();
    held_.clear();
}

} // namespace kvr
