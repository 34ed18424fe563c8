#pragma once

#include <vector>

namespace kvr {

class Table;

// The tables a part works on, held for one call: pending edits posted, controls disabled (so
// grids repaint once, at the end) and, when asked, the current rows remembered. However the
// call ends, errors included, every table is left in browse mode, back on its remembered row
// and with its controls enabled.
class PartTables
{
public:
    enum class Rows
    {
        Restore, // back to the rows that were current
        Keep     // stay where the part left them
    };

    PartTables(const std::vector<Table*>& tables, Rows rows);
    ~PartTables();
    PartTables(const PartTables&) = delete;
    PartTables& operator=(const PartTables&) = delete;

private:
    struct Held
    {
        Table* table;
        int recNo;
    };

    void release() noexcept;

    std::vector<Held> held_;
    Rows rows_;
};

} // namespace kvr
