#pragma once

#include <QString>

#include <functional>

namespace kvr {

class Field;
class Table;

// A change a click makes to a row of a grid (`row` of the table's view): the row is made
// current and put in edit state, `change` runs, and the row is posted. What the table refuses
// is dropped and told through `showError`.
void changeClickedRow(Table& table, int row, const std::function<void()>& change,
                      const std::function<void(const QString&)>& showError);

// A check box of a row numbered by its place: the flag is inverted and the row's `_ID` becomes
// its record number, unless another row holds that number (its `_ID` is the panel slot the
// row is written to, and one slot takes one row).
void invertNumberedFlag(Table& table, Field& flag);

} // namespace kvr
