/*
 * Builds, as text, every SQL statement the catalogue uses from a TableDef. The value columns are
 * the fields that are not nested tables, in field order, and every identifier goes through quoted.
 * All the builders share that column order, so the columns read through selectRows and the
 * parameters bound for insertRow and updateRow line up with the indexes valueFields returns.
 * Nested tables also get owner_id and root_id columns, plus an index on root_id, which selectRows
 * and deleteInstallationRows filter on.
 */
#include "catalogue_sql.h"

#include <QStringList>

namespace kvr::CatalogueSql {

namespace {

// Integers and booleans become INTEGER columns; every other value type becomes TEXT.
QString columnType(FieldType type)
{
    return type == FieldType::Integer || type == FieldType::Boolean ? QStringLiteral("INTEGER")
                                                                    : QStringLiteral("TEXT");
}

QStringList valueColumns(const TableDef& table)
{
    QStringList columns;
    for (int field : valueFields(table))
        columns << quoted(table.fields[static_cast<std::size_t>(field)].name);
    return columns;
}

} // namespace

// Doubling each double quote is SQL's escape inside a quoted identifier: a"b becomes "a""b". The
// quoting also lets names with spaces, such as the root index names, be used.
QString quoted(const QString& identifier)
{
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// Nested-table fields hold no value here, because their rows live in their own table. Fields
// [name, parts (nested), size] give {0, 2}.
std::vector<int> valueFields(const TableDef& table)
{
    std::vector<int> fields;
    for (std::size_t i = 0; i < table.fields.size(); ++i)
        if (table.fields[i].type != FieldType::NestedTable)
            fields.push_back(static_cast<int>(i));
    return fields;
}

QString createFieldsTable()
{
    return QStringLiteral("CREATE TABLE catalogue_fields ("
                          "table_name TEXT NOT NULL, field_order INTEGER NOT NULL, "
                          "field_name TEXT NOT NULL, field_type TEXT NOT NULL, "
                          "field_size INTEGER NOT NULL, nested_table TEXT, "
                          "PRIMARY KEY (table_name, field_order))");
}

QString createTable(const TableDef& table)
{
    // Declared this way, row_id is SQLite's rowid itself, so it needs no separate index and a NULL
    // inserted into it gets a fresh id.
    QStringList columns{QStringLiteral("row_id INTEGER PRIMARY KEY")};
    if (table.isNested())
        columns << QStringLiteral("owner_id INTEGER NOT NULL")
                << QStringLiteral("root_id INTEGER NOT NULL");
    for (int field : valueFields(table)) {
        const FieldDef& def = table.fields[static_cast<std::size_t>(field)];
        columns << quoted(def.name) + QLatin1Char(' ') + columnType(def.type);
    }
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(quoted(table.name), columns.join(QStringLiteral(", ")));
}

// Returned unquoted, as sqlite_schema lists it; the statements that use it quote it.
QString rootIndexName(const TableDef& table)
{
    return table.name + QStringLiteral(" by root");
}

QString createRootIndex(const TableDef& table)
{
    return QStringLiteral("CREATE INDEX %1 ON %2 (root_id)")
        .arg(quoted(rootIndexName(table)), quoted(table.name));
}

QString rebuildRootIndex(const TableDef& table)
{
    return QStringLiteral("REINDEX %1").arg(quoted(rootIndexName(table)));
}

QString selectRows(const TableDef& table)
{
    QStringList columns{QStringLiteral("row_id")};
    if (table.isNested())
        columns << QStringLiteral("owner_id");
    columns << valueColumns(table);
    // The installation id is bound as parameter 1. Rows come back in row_id order, which is the
    // file order readers rely on.
    const QString where = table.isNested() ? QStringLiteral(" WHERE root_id = ?") : QString();
    return QStringLiteral("SELECT %1 FROM %2%3 ORDER BY row_id")
        .arg(columns.join(QStringLiteral(", ")), quoted(table.name), where);
}

QString insertRow(const TableDef& table)
{
    // row_id is named so that the column list is never empty; NULL makes SQLite assign it.
    QStringList columns{QStringLiteral("row_id")};
    if (table.isNested())
        columns << QStringLiteral("owner_id") << QStringLiteral("root_id");
    columns << valueColumns(table);
    // A nested table with two value fields has five columns, so the values are NULL, ?, ?, ?, ?
    // and the four parameters start at owner_id.
    QStringList values{QStringLiteral("NULL")};
    while (values.size() < columns.size())
        values << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quoted(table.name), columns.join(QStringLiteral(", ")),
             values.join(QStringLiteral(", ")));
}

QString updateRow(const TableDef& table)
{
    QStringList assignments = valueColumns(table);
    // SET with no assignment is not valid SQL, so an empty string stands for no statement.
    if (assignments.isEmpty())
        return {};
    for (QString& assignment : assignments)
        assignment += QStringLiteral(" = ?");
    return QStringLiteral("UPDATE %1 SET %2 WHERE row_id = ?")
        .arg(quoted(table.name), assignments.join(QStringLiteral(", ")));
}

QString deleteRow(const TableDef& table)
{
    return QStringLiteral("DELETE FROM %1 WHERE row_id = ?").arg(quoted(table.name));
}

QString deleteInstallationRows(const TableDef& table)
{
    // Filters on root_id alone, so all of one installation's rows in the table go in one
    // statement, at every depth, without following owner_id chains.
    return QStringLiteral("DELETE FROM %1 WHERE root_id = ?").arg(quoted(table.name));
}

} // namespace kvr::CatalogueSql
