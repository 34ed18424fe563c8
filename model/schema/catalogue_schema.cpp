/*
 * Turns the static table specs into the catalogue schema once, on the first call: Latin-1 names
 * become QStrings, fields keep their spec order, and a field gets a range or a default only where
 * its spec marks one present.
 */
#include "catalogue_schema.h"

#include "field_spec.h"

namespace kvr {

namespace {

FieldDef toFieldDef(const FieldSpec& entry)
{
    FieldDef def;
    def.name = QString::fromLatin1(entry.name);
    def.type = entry.type;
    def.size = entry.size;
    def.editMask = QString::fromLatin1(entry.editMask);
    if (entry.hasRange)
        def.range = IntegerRange{entry.rangeLow, entry.rangeHigh};
    if (entry.hasDefault)
        def.defaultValue = entry.defaultValue;
    def.onChangeHandler = QString::fromLatin1(entry.onChangeHandler);
    def.componentName = QString::fromLatin1(entry.componentName);
    def.nestedTableName = QString::fromLatin1(entry.nestedTable);
    return def;
}

std::vector<TableDef> buildTables()
{
    std::vector<TableDef> tables;
    for (const TableSpec& entry : catalogueTableSpecs()) {
        TableDef def;
        def.name = QString::fromLatin1(entry.name);
        def.dataSourceName = QString::fromLatin1(entry.dataSource);
        def.beforeInsertHandler = QString::fromLatin1(entry.beforeInsert);
        def.beforeDeleteHandler = QString::fromLatin1(entry.beforeDelete);
        def.orderField = QString::fromLatin1(entry.orderField);
        for (const FieldSpec& field : entry.fields)
            def.fields.push_back(toFieldDef(field));
        tables.push_back(std::move(def));
    }
    return tables;
}

} // namespace

const Schema& catalogueSchema()
{
    // A function-local static is initialised once, on first use, even when threads reach it
    // together, so every caller shares this one schema.
    static const Schema schema(buildTables());
    return schema;
}

} // namespace kvr
