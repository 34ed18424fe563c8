/*
 * Decides whether the event log's pop-up offers filtering, installs a row filter built from the
 * selected cell, and clears it again. The predicates capture the field index and the selected
 * value by copy, so they keep working after the selection moves; the table calls them per record
 * once filtering is switched on.
 */
#include "event_log_filter.h"

#include "dataset/field.h"
#include "dataset/field_value.h"
#include "dataset/table.h"

#include <algorithm>
#include <array>

namespace kvr {

namespace {

constexpr QStringView kDateTimeField = u"_DataOra1";
constexpr std::array<QStringView, 4> kTextFields{u"_Categoria1", u"_IDEvento1", u"_Arg1",
                                                 u"_Reading1"};

Table::RowFilter sameValue(int field, const QVariant& selected)
{
    return [field, selected](const Table&, const Record& record) {
        // The stored date and time is compared as a value, not as text.
        return FieldValue::equal(record.values[static_cast<std::size_t>(field)], selected);
    };
}

Table::RowFilter containing(int field, const QString& selected)
{
    return [field, selected](const Table& table, const Record& record) {
        const auto slot = static_cast<std::size_t>(field);
        // Each record's value is turned into text with its field definition and searched for the
        // selected text; an empty selected text matches every row.
        return FieldValue::toString(table.def().fields[slot], record.values[slot])
            .contains(selected, Qt::CaseSensitive);
    };
}

} // namespace

EventLogFilterMenu eventLogFilterMenu(const Table& log, int selectedColumn,
                                      const Field* selectedField)
{
    // For example, a selected field in column 1 still gives a disabled item.
    if (log.isEmpty() || selectedColumn < 2 || selectedField == nullptr)
        return {};
    return {true, QStringLiteral("FILTRA PER... ") + selectedField->asString()};
}

void filterEventLogBySelection(Table& log, const Field& selected)
{
    const QString& name = selected.fieldName();
    const int field = log.def().findFieldIndex(name);
    // A field the table does not define leaves the log and its filter untouched.
    if (field < 0)
        return;
    if (name == kDateTimeField)
        log.setFilter(sameValue(field, selected.value()));
    else if (std::ranges::find(kTextFields, QStringView(name)) != kTextFields.end())
        log.setFilter(containing(field, selected.asString()));
    else
        return;
    // Filtering is switched on only after a predicate was installed; the early returns leave the
    // filter state as it was.
    log.setFiltered(true);
}

void clearEventLogFilter(Table& log)
{
    // The date-and-time order is set again before the range and filter are dropped.
    log.setIndexFieldNames(kDateTimeField.toString());
    log.cancelRange();
    log.setFiltered(false);
}

} // namespace kvr
