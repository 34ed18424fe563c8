#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kvr {

// A nested row deleted since the last save, with the file key of the installation it was in.
struct DeletedNestedRow
{
    int table;
    std::int64_t fileRowId;
    std::int64_t installationRowId;

    bool operator==(const DeletedNestedRow&) const = default;
};

// The deletions made since the last save, kept by file key so that the next save can remove
// the rows from the catalogue file.
class ChangeJournal
{
public:
    // Deleting an installation removes all of its nested rows from the file at once, so the
    // nested rows already journalled for it need no deletion of their own.
    void installationDeleted(std::int64_t fileRowId)
    {
        std::erase_if(nestedRows_, [fileRowId](const DeletedNestedRow& row) {
            return row.installationRowId == fileRowId;
        });
        installations_.push_back(fileRowId);
    }
    void nestedRowDeleted(const DeletedNestedRow& row) { nestedRows_.push_back(row); }

    const std::vector<std::int64_t>& deletedInstallations() const { return installations_; }
    const std::vector<DeletedNestedRow>& deletedNestedRows() const { return nestedRows_; }
    bool isEmpty() const { return installations_.empty() && nestedRows_.empty(); }
    void clear()
    {
        installations_.clear();
        nestedRows_.clear();
    }

private:
    std::vector<std::int64_t> installations_;
    std::vector<DeletedNestedRow> nestedRows_;
};

} // namespace kvr
