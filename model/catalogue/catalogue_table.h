#pragma once

#include "sqlite_statement.h"

#include "dataset/record.h"
#include "dataset/table_def.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kvr {

class SqliteDatabase;

// One table of an open catalogue file: its statements, prepared once and reused, and how a
// Record's values map onto its columns.
class CatalogueTable
{
public:
    // Receives each row read with the row_id of its owner (0 for an installation).
    using RowSink = std::function<void(std::unique_ptr<Record> row, std::int64_t ownerId)>;

    // Throws CatalogueError when the file lacks the table or one of its columns.
    CatalogueTable(SqliteDatabase& db, const TableDef& def);

    const TableDef& def() const { return def_; }

    // All installations, or for a nested table the rows of one installation, in row_id order.
    // The rows come with their values and fileRowId set and nothing marked modified.
    void readRows(std::int64_t installationRowId, const RowSink& sink);

    // Returns the row_id the file assigned.
    std::int64_t insert(const Record& row, std::int64_t ownerRowId, std::int64_t installationRowId);
    void update(const Record& row);
    void deleteRow(std::int64_t rowId);
    void deleteInstallationRows(std::int64_t installationRowId); // nested tables only

private:
    void bindValues(SqliteStatement& statement, int firstParameter, const Record& row);

    SqliteDatabase& db_;
    const TableDef& def_;
    std::vector<int> valueFields_;
    SqliteStatement select_;
    SqliteStatement insert_;
    std::optional<SqliteStatement> update_; // none when the table has no value field
    SqliteStatement delete_;
    std::optional<SqliteStatement> deleteByInstallation_; // nested tables only
};

} // namespace kvr
