#pragma once

namespace kvr {

class Schema;
class SqliteDatabase;

// The catalogue_fields table: every field of every table in stored order, so that a file
// carries the definitions it was written with.
namespace FieldDefinitions {

void write(SqliteDatabase& db, const Schema& schema);

// Throws CatalogueError unless the file's definitions are exactly the schema's.
void check(SqliteDatabase& db, const Schema& schema);

} // namespace FieldDefinitions

} // namespace kvr
