#include "catalogue_schema.h"

#include "field_spec.h"

namespace kvr {

namespace {

FieldDef toFieldDef(const FieldSpec& spec)
{
    FieldDef def;
    def.name = QString::fromLatin1(spec.name);
    def.type = spec.type;
    def.size = spec.size;
    def.editMask = QString::fromLatin1(spec.editMask);
    if (spec.hasRange)
        def.range = IntegerRange{spec.rangeLow, spec.rangeHigh};
    if (spec.hasDefault)
        def.defaultValue = spec.defaultValue;
    def.onChangeHandler = QString::fromLatin1(spec.onChangeHandler);
    def.componentName = QString::fromLatin1(spec.componentName);
    def.nestedTableName = QString::fromLatin1(spec.nestedTable);
    return def;
}

std::vector<TableDef> buildTables()
{
    std::vector<TableDef> tables;
    for (const TableSpec& spec : catalogueTableSpecs()) {
        TableDef def;
        def.name = QString::fromLatin1(spec.name);
        def.dataSourceName = QString::fromLatin1(spec.dataSource);
        def.beforeInsertHandler = QString::fromLatin1(spec.beforeInsert);
        def.beforeDeleteHandler = QString::fromLatin1(spec.beforeDelete);
        def.orderField = QString::fromLatin1(spec.orderField);
        for (const FieldSpec& field : spec.fields)
            def.fields.push_back(toFieldDef(field));
        tables.push_back(std::move(def));
    }
    return tables;
}

} // namespace

const Schema& catalogueSchema()
{
    static const Schema schema(buildTables());
    return schema;
}

} // namespace kvr
