/*
 * Builds a map from each name to the type and creation text the program would use: the fields
 * table, every schema table, and each nested table's root index. It then walks sqlite_schema once,
 * skipping SQLite's own objects and removing each entry that matches, and throws at the first row
 * whose name is unknown or whose type or SQL text differs. Whatever is left in the map afterwards
 * is an object the file lacks.
 */
#include "catalogue_objects.h"

#include "catalogue_error.h"
#include "catalogue_sql.h"
#include "sqlite_database.h"
#include "sqlite_statement.h"

#include "schema/schema.h"

#include <QString>

#include <map>

namespace kvr::CatalogueObjects {

namespace {

struct Object
{
    QString type;
    QString sql; // SQLite keeps the statement that made the object as it was given
};

std::map<QString, Object> programObjects(const Schema& schema)
{
    const QString table = QStringLiteral("table");
    std::map<QString, Object> objects{
        {QStringLiteral("catalogue_fields"), {table, CatalogueSql::createFieldsTable()}}};
    for (const TableDef& def : schema.tables()) {
        objects.emplace(def.name, Object{table, CatalogueSql::createTable(def)});
        if (def.isNested())
            objects.emplace(CatalogueSql::rootIndexName(def),
                            Object{QStringLiteral("index"), CatalogueSql::createRootIndex(def)});
    }
    return objects;
}

// The tables and indexes SQLite makes for itself, such as the index behind a primary key. A
// trigger or view is never SQLite's own, whatever its name.
bool isSqlitesOwn(const QString& type, const QString& name)
{
    // The index behind the two-column primary key of catalogue_fields is one of these: its name
    // starts with sqlite_ and it has no SQL text, so it must be skipped before the comparison.
    return (type == QLatin1String("table") || type == QLatin1String("index")) &&
           name.startsWith(QLatin1String("sqlite_"));
}

} // namespace

void check(SqliteDatabase& db, const Schema& schema)
{
    std::map<QString, Object> expected = programObjects(schema);
    SqliteStatement select(db, QStringLiteral("SELECT type, name, sql FROM sqlite_schema"));
    StatementScope scope(select);
    while (select.step()) {
        const QString type = select.textAt(0);
        const QString name = select.textAt(1);
        if (isSqlitesOwn(type, name))
            continue;
        const auto found = expected.find(name);
        // The text is compared exactly, so a table of the right name and type with one column more
        // still fails.
        if (found == expected.end() || found->second.type != type ||
            found->second.sql != select.textAt(2))
            throw CatalogueError(
                db.path(), QStringLiteral("the file holds a %1 this program did not make (%2)")
                               .arg(type, name));
        expected.erase(found);
    }
    // The map is ordered by name, so the missing object reported is the one whose name sorts
    // first, not the first in schema order.
    if (!expected.empty()) {
        const auto& [name, missing] = *expected.begin();
        throw CatalogueError(db.path(),
                             QStringLiteral("the file lacks the %1 %2").arg(missing.type, name));
    }
}

} // namespace kvr::CatalogueObjects
