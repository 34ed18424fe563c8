/*
 * Switches a table's order on one field between an ascending and a descending index, creating each
 * index the first time it is asked for.
 */
#include "sort_by_field.h"

#include "dataset/table.h"

namespace kvr {

bool SortByField(Table& table, const QString& fieldName)
{
    const Field* field = table.findField(fieldName);
    if (field == nullptr || field->type() == FieldType::Memo ||
        field->type() == FieldType::NestedTable)
        return false;
    const QString ascending = fieldName + QStringLiteral("__IdxA");
    // The order is descending only when the ascending index is current; any other current index,
    // the descending one included, leads back to ascending.
    const bool descending = table.indexName() == ascending;
    const QString indexName = descending ? fieldName + QStringLiteral("__IdxD") : ascending;
    if (!table.hasIndex(indexName))
        table.addIndex(indexName, fieldName, descending);
    table.setIndexName(indexName);
    return true;
}

} // namespace kvr
