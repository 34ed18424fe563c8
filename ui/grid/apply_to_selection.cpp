#include "apply_to_selection.h"

#include "grid_selection.h"

#include "dataset/dataset_error.h"
#include "dataset/field.h"
#include "dataset/table.h"

namespace kvr {

namespace {

void postIfEditing(Table& table)
{
    if (table.isEditing())
        table.post();
}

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

} // namespace

void ApplyComboToSelection(Field& field, QTableView& grid)
{
    Table& table = field.dataSet();
    SelectionWalk walk(grid, table);
    const QString value = field.asString();
    walk.visit([&] {
        table.edit();
        field.setAsString(value);
        postIfEditing(table);
    });
    droppingRefusedEdit(table, [&] { table.checkBrowseMode(); });
}

void ApplyLookupToSelection(Field& dataField, QTableView& grid)
{
    Table& table = dataField.dataSet();
    SelectionWalk walk(grid, table);
    const ControlsDisabler suspended(table);
    const QString value = dataField.asString();
    droppingRefusedEdit(table, [&] {
        table.edit();
        dataField.setAsString(value);
        table.post();
    });
    Field& enabled = table.fieldByName(u"_EnablePzX");
    walk.visit([&] {
        if (!enabled.asBoolean())
            return;
        table.edit();
        dataField.setAsString(value);
        table.post();
    });
}

void ApplyIntegerToSelection(Field& field, QTableView& grid)
{
    Table& table = field.dataSet();
    SelectionWalk walk(grid, table);
    const ControlsDisabler suspended(table);
    const int value = field.asInteger();
    walk.visit([&] {
        table.edit();
        field.setAsInteger(value);
        table.post();
    });
}

void ApplyBooleanToSelection(Field& field, QTableView& grid, Field* guard)
{
    Table& table = field.dataSet();
    SelectionWalk walk(grid, table);
    const ControlsDisabler suspended(table);
    const bool value = field.asBoolean();
    walk.visit([&] {
        table.edit();
        if (guard == nullptr || guard->asBoolean())
            field.setAsBoolean(value);
        table.post();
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
        postIfEditing(table);
    });
    ApplyBooleanToSelection(field, grid, guard);
}

} // namespace kvr
