/*
 * Describes catalogue tables as constant data. A factory such as text or nested starts a FieldSpec
 * with a name and a type. Each modifier method then returns a copy with one more setting, so a
 * whole field is a single constexpr chain. A TableSpec gathers a table's name, data source,
 * beforeInsert, beforeDelete and order-field texts with a span of its FieldSpecs, and
 * catalogueTableSpecs hands the tables out.
 */
#pragma once

#include "dataset/field_type.h"

#include <span>

namespace kvr {

// One line of a table's definition in the catalogue's data table, written as
// text("_Nome", 30).mask("...").onChange("...").
struct FieldSpec
{
    const char* name;
    FieldType type;
    int size = 0;
    const char* nestedTable = "";
    const char* editMask = "";
    const char* onChangeHandler = "";
    const char* componentName = ""; // empty: the table's name followed by the field's name
    // hasRange and hasDefault alone say whether rangeLow, rangeHigh and defaultValue count; once
    // the flag is set, a zero there is a real value and not a marker for none.
    bool hasRange = false;
    int rangeLow = 0;
    int rangeHigh = 0;
    bool hasDefault = false;
    int defaultValue = 0;

    // Works on a copy of *this, so one spec can start several chains without being changed.
    constexpr FieldSpec mask(const char* pattern) const
    {
        FieldSpec entry = *this;
        entry.editMask = pattern;
        return entry;
    }
    constexpr FieldSpec onChange(const char* handler) const
    {
        FieldSpec entry = *this;
        entry.onChangeHandler = handler;
        return entry;
    }
    constexpr FieldSpec component(const char* name) const
    {
        FieldSpec entry = *this;
        entry.componentName = name;
        return entry;
    }
    constexpr FieldSpec range(int low, int high) const
    {
        FieldSpec entry = *this;
        entry.hasRange = true;
        entry.rangeLow = low;
        entry.rangeHigh = high;
        return entry;
    }
    constexpr FieldSpec defaultsTo(int value) const
    {
        FieldSpec entry = *this;
        entry.hasDefault = true;
        entry.defaultValue = value;
        return entry;
    }
};

// Only text sets a size; the other factories leave size at 0 and every string member but the name
// at its empty default.
constexpr FieldSpec text(const char* name, int size)
{
    return {name, FieldType::String, size};
}
constexpr FieldSpec integer(const char* name)
{
    return {name, FieldType::Integer};
}
constexpr FieldSpec boolean(const char* name)
{
    return {name, FieldType::Boolean};
}
constexpr FieldSpec date(const char* name)
{
    return {name, FieldType::Date};
}
constexpr FieldSpec time(const char* name)
{
    return {name, FieldType::Time};
}
constexpr FieldSpec dateTime(const char* name)
{
    return {name, FieldType::DateTime};
}
constexpr FieldSpec memo(const char* name)
{
    return {name, FieldType::Memo};
}
constexpr FieldSpec nested(const char* name, const char* table)
{
    // The child table is given by name only; size stays 0.
    return {name, FieldType::NestedTable, 0, table};
}

struct TableSpec
{
    const char* name;
    const char* dataSource; // empty when the table has none
    const char* beforeInsert;
    const char* beforeDelete;
    const char* orderField;
    // A span does not own what it views, so the array of FieldSpecs must live at least as long as
    // the TableSpec, as static data does.
    std::span<const FieldSpec> fields;
};

// The catalogue's tables, parents before the tables nested in them.
std::span<const TableSpec> catalogueTableSpecs();

} // namespace kvr
