#pragma once

#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

namespace kvr {

struct Record;
using RecordList = std::vector<std::unique_ptr<Record>>;

// One row of a table. Values are stored one per field (a NestedTable field's value stays
// null); the rows of each nested table that belong to this row live in `children`.
struct Record
{
    std::vector<QVariant> values;
    std::vector<RecordList> children; // one list per NestedTable field, in field order
    Record* owner = nullptr;          // the row of the parent table, none for an installation
    std::uint64_t serial = 0;         // identity for bookmarks, unique in the process
    std::int64_t fileRowId = 0;       // the row's key in the catalogue file, 0 when never saved
    bool modified = false;            // values changed since the last save
    bool childrenLoaded = true;       // false while the nested rows are only in the file
    bool unsavedChanges = false;      // installations only: something below changed since saving

    Record* installation();

    static std::unique_ptr<Record> create(std::size_t fieldCount, std::size_t childCount);
};

} // namespace kvr
