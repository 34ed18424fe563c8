#pragma once

#include "field_type.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace kvr {

struct IntegerRange
{
    int lower;
    int upper;
};

// The definition of one field of a table, as the catalogue stores it.
struct FieldDef
{
    QString name;
    FieldType type = FieldType::Integer;
    int size = 0; // maximum length of a String field
    QString editMask;
    std::optional<IntegerRange> range;
    QVariant defaultValue; // null when the field has no default
    QString onChangeHandler;
    QString componentName;   // the data module's name for the field object
    QString nestedTableName; // for a NestedTable field: the table it holds
    // Filled by the schema:
    int nestedTable = -1; // index of the nested table in the schema
    int childSlot = -1;   // index into Record::children
};

// The definition of one table: its fields in stored order, its place in the tree and the names
// of the data-module handlers it calls.
struct TableDef
{
    QString name;
    QString dataSourceName; // empty when the table has no data source
    QString beforeInsertHandler;
    QString beforeDeleteHandler;
    QString orderField; // the stored order
    std::vector<FieldDef> fields;
    // Filled by the schema:
    int index = -1; // position in the schema
    int parentTable = -1;
    int parentField = -1; // the NestedTable field of the parent that holds this table
    int childCount = 0;   // number of NestedTable fields

    // The place of the field in `fields`; throws DatasetError when the table has no field of
    // that name, so that a misspelt name stops the code that asked for it.
    int fieldIndex(QStringView fieldName) const;
    // The same for a name the table may lack: -1 then.
    int findFieldIndex(QStringView fieldName) const;
    bool isNested() const { return parentTable >= 0; }
};

} // namespace kvr
