#pragma once

namespace kvr {

// What a view of a table is told. Positions are 0-based rows of the table's current view.
class TableObserver
{
public:
    virtual ~TableObserver() = default;

    // The set of rows or their order changed as a whole (another parent row, order, range,
    // filter, or the end of a disabled stretch).
    virtual void tableReset() = 0;
    virtual void rowInserted(int position) = 0;
    virtual void rowRemoved(int position) = 0;
    virtual void rowMoved(int from, int to) = 0;
    virtual void rowChanged(int position) = 0;
    virtual void currentChanged(int position) = 0; // -1 when the table is empty
};

} // namespace kvr
