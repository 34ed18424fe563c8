/*
 * Makes field and table definitions that set only the name, type, size, nested table name and
 * order field; every other member keeps its default.
 */
#include "schema_builder.h"

namespace kvr::test {

FieldDef field(const char* name, FieldType type, int size)
{
    FieldDef def;
    def.name = QString::fromLatin1(name);
    def.type = type;
    def.size = size;
    return def;
}

FieldDef nested(const char* name, const char* table)
{
    FieldDef def = field(name, FieldType::NestedTable);
    // Only the nested table's name is stored here, not a link to any table definition.
    def.nestedTableName = QString::fromLatin1(table);
    return def;
}

TableDef table(const char* name, std::vector<FieldDef> fields, const char* orderField)
{
    TableDef def;
    def.name = QString::fromLatin1(name);
    def.orderField = QString::fromLatin1(orderField);
    def.fields = std::move(fields);
    return def;
}

} // namespace kvr::test
