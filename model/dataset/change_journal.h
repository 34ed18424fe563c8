#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace kvr {

// The deletions made since the last save, kept by file key so that the next save can remove
// the rows from the catalogue file.
class ChangeJournal
{
public:
    void installationDeleted(std::int64_t fileRowId) { installations_.push_back(fileRowId); }
    void nestedRowDeleted(int tableIndex, std::int64_t fileRowId)
    {
        nestedRows_.emplace_back(tableIndex, fileRowId);
    }

    const std::vector<std::int64_t>& deletedInstallations() const { return installations_; }
    const std::vector<std::pair<int, std::int64_t>>& deletedNestedRows() const
    {
        return nestedRows_;
    }
    bool isEmpty() const { return installations_.empty() && nestedRows_.empty(); }
    void clear()
    {
        installations_.clear();
        nestedRows_.clear();
    }

private:
    std::vector<std::int64_t> installations_;
    std::vector<std::pair<int, std::int64_t>> nestedRows_;
};

} // namespace kvr
