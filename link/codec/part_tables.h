#pragma once

#include <vector>

namespace kvr {

class Table;

// Where a part leaves a table's current row when the call ends.
enum class RowAfterPart
{
    Restore, // back on the row that was current before the call
    First,   // on the first row
    Stay,    // where the part left it: the last row it visited, or the row it used
};

// A table a part works on and where it leaves the table's current row.
struct HeldTable
{
    Table* table;
    RowAfterPart after = RowAfterPart::Restore;
};

// The tables a part works on, held for one call: pending edits posted, controls disabled (so
// grids repaint once, at the end) and the current rows remembered. However the call ends,
// errors included, every table is left in browse mode, on the row its policy says, and with its
// controls enabled, in the order given: a table nested in another must come after it, since
// moving the parent changes the rows it shows. Throws CodecError when one comes before.
class PartTables
{
public:
    explicit PartTables(const std::vector<HeldTable>& tables);
    ~PartTables();
    PartTables(const PartTables&) = delete;
    PartTables& operator=(const PartTables&) = delete;

private:
    struct Held
    {
        HeldTable held;
        int recNo;
    };

    void release() noexcept;

    std::vector<Held> held_;
};

} // namespace kvr
