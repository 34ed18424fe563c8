#pragma once

#include "dataset/table_def.h"

#include <QStringView>

#include <vector>

namespace kvr {

// A tree of table definitions: the first table is the top level, every other table is nested
// in an earlier one through one of its NestedTable fields.
class Schema
{
public:
    explicit Schema(std::vector<TableDef> tables);

    const std::vector<TableDef>& tables() const { return tables_; }
    const TableDef& table(int index) const { return tables_.at(static_cast<std::size_t>(index)); }
    const TableDef* findTable(QStringView name) const;
    const TableDef& root() const { return tables_.front(); }

private:
    std::vector<TableDef> tables_;
};

} // namespace kvr
