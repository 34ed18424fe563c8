#pragma once

#include "dataset/table.h"

#include <initializer_list>
#include <vector>

namespace kvr {

// Held by a rule while it moves through tables: keeps the controls of the tables and of every
// table nested below them quiet, and on leaving puts each table's current row back where it
// was, parents before the tables nested in them. A row the rule deleted leaves its table
// wherever the deletion put it.
class CurrentRowsKeeper
{
public:
    explicit CurrentRowsKeeper(std::initializer_list<Table*> tables);
    ~CurrentRowsKeeper();
    CurrentRowsKeeper(const CurrentRowsKeeper&) = delete;
    CurrentRowsKeeper& operator=(const CurrentRowsKeeper&) = delete;

private:
    struct Kept
    {
        Table* table;
        Bookmark row;
    };

    void keep(Table& table);

    std::vector<Kept> kept_;
};

} // namespace kvr
