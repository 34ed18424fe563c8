#pragma once

#include <functional>

namespace kvr {

class Table;

// Block entries belong to rows by position in the table's order: entry i - 1 to row i. A table
// with fewer rows than the block has entries leaves the extra entries alone.

// Encoding: makes each row current in turn and hands over its number, 1 to the row count.
void visitRows(Table& table, const std::function<void(int row)>& encodeRow);

// Runs `visit` once for every row of each table above `table` up to the installation, made
// current in turn, so that a nested table shows each set of rows the installation holds in it;
// a table directly below the installation is visited once. After a visit that throws, the tables
// above stay on the rows that showed the set it was looking at.
void visitEverySetOfRows(Table& table, const std::function<void()>& visit);

// Encoding a block of a part that carries `rowsPerBlock` rows in each block, in the table's
// order: makes each row of block `block` current in turn and hands over its place in the block,
// 0 to rowsPerBlock - 1. Places the table has no row for are left alone.
void visitBlockRows(Table& table, int block, int rowsPerBlock,
                    const std::function<void(int place)>& encodeRow);

// Decoding: puts each row in turn in edit mode, hands over its number for its fields to be
// set, and posts it, so nothing stays pending between blocks.
void rewriteRows(Table& table, const std::function<void(int row)>& decodeRow);

// As rewriteRows, for a decoding that changes the field the table is ordered by: the rows are
// taken in the order they had when the walk began, so a row that moves is neither met twice nor
// skipped.
void rewriteRowsAsFound(Table& table, const std::function<void(int row)>& decodeRow);

} // namespace kvr
