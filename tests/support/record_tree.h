#pragma once

#include "dataset/record.h"
#include "schema/schema.h"

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

namespace kvr::test {

using FieldValues = std::initializer_list<std::pair<const char*, QVariant>>;

// Builds record trees by table and field names, as a catalogue file or a table would hold them.
std::unique_ptr<Record> newInstallation(const Schema& schema, FieldValues values = {});
// Appends a row of the nested table to the parent's list for that table.
Record& appendRow(const Schema& schema, Record& parent, const char* table, FieldValues values = {});
// The parent's rows of one nested table.
RecordList& childRows(const Schema& schema, Record& parent, const char* table);
// Assigns values as a posted edit does: the row is marked modified and its installation as
// having unsaved changes.
void editRow(const Schema& schema, Record& row, const char* table, FieldValues values);

// The whole tree as text, one row a line, indented by level: table, file row id, the flags
// that are set and every value with its type. A row whose owner pointer is not its parent is
// marked, so that comparing two dumps also checks the links.
QString dumpTree(const Schema& schema, const RecordList& installations);

} // namespace kvr::test
