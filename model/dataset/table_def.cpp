/*
 * Gives each field type a printable name and finds a table's field by name, either throwing
 * DatasetError or returning -1 when the name is absent.
 */
#include "table_def.h"

#include "dataset_error.h"

namespace kvr {

const char* fieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::String:
        return "String";
    case FieldType::Integer:
        return "Integer";
    case FieldType::Boolean:
        return "Boolean";
    case FieldType::Date:
        return "Date";
    case FieldType::Time:
        return "Time";
    case FieldType::DateTime:
        return "DateTime";
    case FieldType::Memo:
        return "Memo";
    case FieldType::NestedTable:
        return "NestedTable";
    }
    return "";
}

int TableDef::fieldIndex(QStringView fieldName) const
{
    const int index = findFieldIndex(fieldName);
    if (index < 0)
        throw DatasetError(QStringLiteral("%1: Field '%2' not found").arg(name, fieldName));
    return index;
}

int TableDef::findFieldIndex(QStringView fieldName) const
{
    // A linear search in stored order: with duplicate names the first match wins, and an empty
    // field list gives -1.
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == fieldName)
            return static_cast<int>(i);
    return -1;
}

} // namespace kvr
