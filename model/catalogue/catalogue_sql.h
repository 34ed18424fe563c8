#pragma once

#include "dataset/table_def.h"

#include <QString>

#include <vector>

namespace kvr {

// The layout of a catalogue file as SQL text. Table and column names come from the schema only;
// values are always bound as parameters.
//
// Every schema table has an SQL table of the same name: row_id, then for a nested table
// owner_id (the parent row) and root_id (the installation, indexed), then one column per field
// that holds a value, in field order.
namespace CatalogueSql {

constexpr int applicationId = 0x4B565243; // marks the file as ours for tools like file(1)
constexpr int formatVersion = 1;

QString quoted(const QString& identifier);

// The indexes of the fields that have a column, in column order.
std::vector<int> valueFields(const TableDef& table);

QString createFieldsTable();
QString createTable(const TableDef& table);
QString rootIndexName(const TableDef& table);    // nested tables only
QString createRootIndex(const TableDef& table);  // nested tables only
QString rebuildRootIndex(const TableDef& table); // nested tables only

// Columns: row_id, owner_id for a nested table, then the value fields. A nested table's rows
// are those of one installation, bound as parameter 1.
QString selectRows(const TableDef& table);
// Parameters: owner_id and root_id for a nested table, then the value fields.
QString insertRow(const TableDef& table);
// Parameters: the value fields, then row_id. Empty when the table has no value field.
QString updateRow(const TableDef& table);
QString deleteRow(const TableDef& table);
QString deleteInstallationRows(const TableDef& table); // nested tables only

} // namespace CatalogueSql

} // namespace kvr
