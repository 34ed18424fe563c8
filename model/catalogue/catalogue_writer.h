#pragma once

#include "catalogue_table.h"

#include "dataset/change_journal.h"
#include "dataset/record.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace kvr {

// The writes of one save, made inside its transaction. What they change in the records (new
// row ids, cleared flags) is only applied by markSaved() once the transaction has committed, so
// that a failed save leaves every record as it was and a later save can do it all again.
class CatalogueWriter
{
public:
    // Called after each statement that changed the file, with the count so far in this save.
    using WriteHook = std::function<void(int writes)>;

    CatalogueWriter(std::vector<CatalogueTable>& tables, const WriteHook& afterWrite);

    // Deleting an installation deletes its rows in every nested table (the journal lists none of
    // them apart); a deleted nested row is deleted alone, as the journal lists each of its
    // descendants too.
    void deleteRows(const ChangeJournal& journal);
    // Inserts or updates the installation, and when its nested rows are in memory, inserts the
    // new and updates the modified ones among them, parents before children.
    void writeInstallation(Record& installation);

    void markSaved() noexcept;

private:
    std::int64_t writeRow(Record& row, int table, std::int64_t ownerRowId,
                          std::int64_t installationRowId);
    void writeChildren(Record& row, int table, std::int64_t rowId, std::int64_t installationRowId);
    void wrote();

    std::vector<CatalogueTable>& tables_;
    const WriteHook& afterWrite_;
    int writes_ = 0;
    std::vector<std::pair<Record*, std::int64_t>> newRowIds_;
    std::vector<Record*> savedRows_;
};

} // namespace kvr
