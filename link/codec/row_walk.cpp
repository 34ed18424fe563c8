#include "row_walk.h"

#include "dataset/table.h"

namespace kvr {

void visitRows(Table& table, const std::function<void(int row)>& encodeRow)
{
    table.first();
    for (int row = 1; row <= table.recordCount(); ++row) {
        table.setRecNo(row);
        encodeRow(row);
    }
}

void rewriteRows(Table& table, const std::function<void(int row)>& decodeRow)
{
    table.first();
    for (int row = 1; row <= table.recordCount(); ++row) {
        table.setRecNo(row);
        table.edit();
        decodeRow(row);
        if (table.isEditing())
            table.post();
    }
}

} // namespace kvr
