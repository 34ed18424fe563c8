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
    bool hasRange = false;
    int rangeLow = 0;
    int rangeHigh = 0;
    bool hasDefault = false;
    int defaultValue = 0;

    constexpr FieldSpec mask(const char* pattern) const
    {
        FieldSpec spec = *this;
        spec.editMask = pattern;
        return spec;
    }
    constexpr FieldSpec onChange(const char* handler) const
    {
        FieldSpec spec = *this;
        spec.onChangeHandler = handler;
        return spec;
    }
    constexpr FieldSpec component(const char* name) const
    {
        FieldSpec spec = *this;
        spec.componentName = name;
        return spec;
    }
    constexpr FieldSpec range(int low, int high) const
    {
        FieldSpec spec = *this;
        spec.hasRange = true;
        spec.rangeLow = low;
        spec.rangeHigh = high;
        return spec;
    }
    constexpr FieldSpec defaultsTo(int value) const
    {
        FieldSpec spec = *this;
        spec.hasDefault = true;
        spec.defaultValue = value;
        return spec;
    }
};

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
    return {name, FieldType::NestedTable, 0, table};
}

struct TableSpec
{
    const char* name;
    const char* dataSource; // empty when the table has none
    const char* beforeInsert;
    const char* beforeDelete;
    const char* orderField;
    std::span<const FieldSpec> fields;
};

// The catalogue's tables, parents before the tables nested in them.
std::span<const TableSpec> catalogueTableSpecs();

} // namespace kvr
