#pragma once

class QTableView;

namespace kvr {

class Field;

// Copying a value just given to the current row to the other rows selected in a grid. Each
// works on the selection only when it holds more than one row; see SelectionWalk. A row that
// cannot take the value ends the operation with a DatasetError that names the row; the grid is
// then usable again, on the row it was on.

// Posts the text of `field` on the current row, and with a selection sets the same text on every
// selected row.
void ApplyComboToSelection(Field& field, QTableView& grid);

// Writes the lookup's data field back unchanged and posts it, so that its change rules run; with
// a selection, copies its text to the selected rows whose `_EnablePzX` is set.
void ApplyLookupToSelection(Field& dataField, QTableView& grid);

void ApplyIntegerToSelection(Field& field, QTableView& grid);

// With a guard field, a selected row gets the value only when its guard is set; every selected
// row is posted.
void ApplyBooleanToSelection(Field& field, QTableView& grid, Field* guard = nullptr);

// A click on a Boolean cell: when the current row's guard (if any) is set, inverts the field on
// the current row, posts it and copies the new value to the selection with the same guard.
void ToggleBooleanCell(Field& field, QTableView& grid, Field* guard = nullptr);

} // namespace kvr
