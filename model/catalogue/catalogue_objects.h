#pragma once

namespace kvr {

class Schema;
class SqliteDatabase;

// The SQL objects of a catalogue file: exactly the tables and indexes this program makes for the
// schema, each as it makes them. Anything else in the file, a trigger above all, would act on
// every save behind the program's back.
namespace CatalogueObjects {

// Throws CatalogueError naming the first object that is not one of the program's, or that the
// file lacks. SQLite's own tables and indexes are left aside.
void check(SqliteDatabase& db, const Schema& schema);

} // namespace CatalogueObjects

} // namespace kvr
