/*
 * Turns a list of table definitions into a checked tree, all in the constructor. Each table's
 * index is set to its position, and a field with no component name gets the table's name followed
 * by the field's. Each NestedTable field is linked both ways with its child table, and any other
 * shape throws std::logic_error.
 */
#include "schema.h"

#include <stdexcept>

namespace kvr {

Schema::Schema(std::vector<TableDef> tables) : tables_(std::move(tables))
{
    for (std::size_t i = 0; i < tables_.size(); ++i)
        tables_[i].index = static_cast<int>(i);

    for (TableDef& table : tables_) {
        for (std::size_t f = 0; f < table.fields.size(); ++f) {
            FieldDef& field = table.fields[f];
            if (field.componentName.isEmpty())
                field.componentName = table.name + field.name;
            if (field.type != FieldType::NestedTable)
                continue;
            const TableDef* nested = findTable(field.nestedTableName);
            // A child must exist, come after its parent and not be claimed yet, so every table has
            // at most one parent and the links can never form a loop.
            if (!nested || nested->index <= table.index || nested->parentTable >= 0)
                throw std::logic_error("bad nesting of table " +
                                       field.nestedTableName.toStdString());
            // findTable gives a const pointer, so the child is reached again through its index in
            // order to change it.
            TableDef& child = tables_[static_cast<std::size_t>(nested->index)];
            field.nestedTable = child.index;
            // Child slots count up per parent in field order: a table's second nested field gets
            // slot 1.
            field.childSlot = table.childCount++;
            child.parentTable = table.index;
            child.parentField = static_cast<int>(f);
        }
    }
    // Index 0, the root, is the one table allowed no parent.
    for (std::size_t i = 1; i < tables_.size(); ++i)
        if (tables_[i].parentTable < 0)
            throw std::logic_error("table not nested: " + tables_[i].name.toStdString());
}

const TableDef* Schema::findTable(QStringView name) const
{
    for (const TableDef& table : tables_)
        if (table.name == name)
            return &table;
    return nullptr;
}

} // namespace kvr
