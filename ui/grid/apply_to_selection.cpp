#include "apply_to_selection.h"

#include "grid_selection.h"

#include "dataset/dataset_error.h"
#include "dataset/field.h"
#include "dataset/table.h"

namespace kvr {

namespace {

// A value the current row refuses is dropped, so that the grid is not left in the middle of an
// edit it cannot finish.
template <typename Apply> void droppingRefusedEdit(Table& table, Apply&& apply)
{
    try {
        apply();
    } catch (const DatasetError&) {
        dropRefusedEdit(table);
        throw;
    }
}

// The walk the typed copies share: the table's controls stay disabled while the rows change, so
// that the grids are rebuilt once. `onCurrentRow` runs first, on the current row alone; then
// every selected row that `takes` is edited, given its value by `setRow` and posted.
template <typename OnCurrentRow, typename Takes, typename SetRow>
void setOnSelection(Table& table, QTableView& grid, OnCurrentRow&& onCurrentRow, Takes&& takes,
                    SetRow&& setRow)
{
    SelectionWalk walk(grid, table);
    const ControlsDisabler suspended(table);
    onCurrentRow();
    walk.visit([&] {
        if (!takes())
            return;
        table.edit();
        setRow();
        table.post();
    });
}

constexpr auto nothingFirst = [] {};
constexpr auto everyRow = [] { return true; };

} // namespace

void ApplyComboToSelection(Field& field, QTableView& grid)
{
    Table& table = field.dataSet();
    SelectionWalk walk(grid, table);
    const QString value = field.asString();
    walk.visit([&] {
        table.edit();
        field.setAsString(value);
        table.post();
    });
    droppingRefusedEdit(table, [&] { table.checkBrowseMode(); });
}

void ApplyLookupToSelection(Field& dataField, QTableView& grid)
{
    Table& table = dataField.dataSet();
    const QString value = dataField.asString();
    const auto setValue = [&] { dataField.setAsString(value); };
    Field& enabled = table.fieldByName(u"_EnablePzX");
    setOnSelection(
        table, grid,
        [&] {
            droppingRefusedEdit(table, [&] {
                table.edit();
                setValue();
                table.post();
            });
        },
        [&] { return enabled.asBoolean(); }, setValue);
}

void ApplyIntegerToSelection(Field& field, QTableView& grid)
{
    const int value = field.asInteger();
    setOnSelection(field.dataSet(), grid, nothingFirst, everyRow,
                   [&] { field.setAsInteger(value); });
}

void ApplyBooleanToSelection(Field& field, QTableView& grid, Field* guard)
{
    const bool value = field.asBoolean();
    setOnSelection(field.dataSet(), grid, nothingFirst, everyRow, [&] {
        if (guard == nullptr || guard->asBoolean())
            field.setAsBoolean(value);
    });
}

void ToggleBooleanCell(Field& field, QTableView& grid, Field* guard)
{
    if (guard != nullptr && !guard->asBoolean())
        return;
    Table& table = field.dataSet();
    droppingRefusedEdit(table, [&] {
        table.edit();
        field.setAsBoolean(!field.asBoolean());
        table.post();
    });
    ApplyBooleanToSelection(field, grid, guard);
}

} // namespace kvr
