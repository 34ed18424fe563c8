#include "rule_binder.h"

#include "dataset/dataset_error.h"
#include "schema/catalogue_schema.h"

#include <algorithm>

namespace kvr {

namespace {

// The tables bound may be a few of the catalogue's: a name is known when any table of the
// catalogue calls it, whether or not that table is among them.
bool catalogueCallsChangeHandler(const QString& name)
{
    return std::ranges::any_of(catalogueSchema().tables(), [&name](const TableDef& table) {
        return std::ranges::any_of(
            table.fields, [&name](const FieldDef& field) { return field.onChangeHandler == name; });
    });
}

bool catalogueCallsDeleteHandler(const QString& name)
{
    return std::ranges::any_of(catalogueSchema().tables(), [&name](const TableDef& table) {
        return table.beforeDeleteHandler == name;
    });
}

} // namespace

void RuleBinder::bindChangeHandler(const QString& name, const Field::ChangeHandler& handler) const
{
    if (!catalogueCallsChangeHandler(name))
        throw DatasetError(QStringLiteral("No field calls the change handler '%1'").arg(name));
    for (Table* table : tables_)
        for (int i = 0; i < table->fieldCount(); ++i)
            if (table->field(i).def().onChangeHandler == name)
                table->field(i).setOnChange(handler);
}

void RuleBinder::bindDeleteHandler(const QString& name, const Table::DeleteHandler& handler) const
{
    if (!catalogueCallsDeleteHandler(name))
        throw DatasetError(QStringLiteral("No table calls the delete handler '%1'").arg(name));
    for (Table* table : tables_)
        if (table->def().beforeDeleteHandler == name)
            table->setBeforeDelete(handler);
}

} // namespace kvr
