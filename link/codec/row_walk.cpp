/*
 * Walks a table's rows in its order, making each row current before handing a callback its number
 * or its place in a block. The decoding walks also put each row in edit mode and post it
 * afterwards. visitEverySetOfRows recurses up the parents, so a nested table is walked once for
 * each row above it.
 */
#include "row_walk.h"

#include "codec_error.h"

#include "dataset/table.h"

#include <vector>

namespace kvr {

void visitRows(Table& table, const std::function<void(int row)>& encodeRow)
{
    table.first();
    // recordCount is read on every pass, so a callback that removes rows shortens the walk.
    for (int row = 1; row <= table.recordCount(); ++row) {
        table.setRecNo(row);
        encodeRow(row);
    }
}

void visitEverySetOfRows(Table& table, const std::function<void()>& visit)
{
    Table* parent = table.parentTable();
    if (parent == nullptr || parent->parentTable() == nullptr) {
        visit();
        return;
    }
    visitEverySetOfRows(*parent, [&] {
        const int current = parent->recNo();
        visitRows(*parent, [&](int) { visit(); });
        // The parent goes back to the row it was on, unless it had none.
        if (current > 0)
            parent->setRecNo(current);
    });
}

void visitBlockRows(Table& table, int block, int rowsPerBlock,
                    const std::function<void(int place)>& encodeRow)
{
    for (int place = 0; place < rowsPerBlock; ++place) {
        // With 8 rows per block, block 2 covers rows 17 to 24. The walk stops at the first row
        // past the table's end.
        const int row = rowsPerBlock * block + place + 1;
        if (row > table.recordCount())
            return;
        table.setRecNo(row);
        encodeRow(place);
    }
}

void rewriteRows(Table& table, const std::function<void(int row)>& decodeRow)
{
    table.first();
    for (int row = 1; row <= table.recordCount(); ++row) {
        table.setRecNo(row);
        table.edit();
        decodeRow(row);
        // The callback may already have posted or cancelled, so post runs only while the row is
        // still being edited.
        if (table.isEditing())
            table.post();
    }
}

void rewriteRowsAsFound(Table& table, const std::function<void(int row)>& decodeRow)
{
    std::vector<Bookmark> rows;
    rows.reserve(static_cast<std::size_t>(table.recordCount()));
    visitRows(table, [&](int) { rows.push_back(table.bookmark()); });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!table.gotoBookmark(rows[i]))
            throw CodecError(QStringLiteral("%1 lost a row while it was read").arg(table.name()));
        table.edit();
        decodeRow(static_cast<int>(i) + 1);
        if (table.isEditing())
            table.post();
    }
}

} // namespace kvr
