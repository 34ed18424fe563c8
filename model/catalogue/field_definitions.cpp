/*
 * Describes every field of every schema table as a Row, writes those rows to catalogue_fields, and
 * compares them with the rows stored in an open file. write and check build their rows through the
 * same schemaRows, so a file written by write passes check against the same schema. The comparison
 * sorts both sides by table and position, walks them together, and reports the first table and
 * field number that differ.
 */
#include "field_definitions.h"

#include "catalogue_error.h"
#include "sqlite_database.h"
#include "sqlite_statement.h"

#include "schema/schema.h"

#include <QString>

#include <algorithm>
#include <tuple>
#include <vector>

namespace kvr::FieldDefinitions {

namespace {

// One field as it appears in catalogue_fields. Equality compares every member, while ordering uses
// only the table and position, which is all the sort needs.
struct Row
{
    QString table;
    std::int64_t order = 0;
    QString name;
    QString type;
    std::int64_t size = 0;
    bool nested = false;
    QString nestedTable;

    bool operator==(const Row&) const = default;
    bool operator<(const Row& other) const
    {
        return std::tie(table, order) < std::tie(other.table, other.order);
    }
};

std::vector<Row> schemaRows(const Schema& schema)
{
    std::vector<Row> rows;
    for (const TableDef& table : schema.tables()) {
        for (std::size_t i = 0; i < table.fields.size(); ++i) {
            const FieldDef& field = table.fields[i];
            // order is the field's index within its table, so the first field is 0, and the type
            // is stored by its name.
            Row row{table.name, static_cast<std::int64_t>(i),
                    field.name, QString::fromLatin1(fieldTypeName(field.type)),
                    field.size, false,
                    {}};
            // Only nested-table fields carry a target table. Every other field keeps nested false
            // and nestedTable empty, which matches a NULL nested_table that storedRows reads back.
            if (field.type == FieldType::NestedTable) {
                row.nested = true;
                row.nestedTable = field.nestedTableName;
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::vector<Row> storedRows(SqliteDatabase& db)
{
    SqliteStatement select(db, QStringLiteral("SELECT table_name, field_order, field_name, "
                                              "field_type, field_size, nested_table "
                                              "FROM catalogue_fields"));
    // Resets the select however this function is left, so the file is not kept locked by an
    // unfinished read.
    StatementScope scope(select);
    std::vector<Row> rows;
    while (select.step()) {
        Row row{select.textAt(0),
                select.int64At(1),
                select.textAt(2),
                select.textAt(3),
                select.int64At(4),
                false,
                {}};
        // A NULL nested_table marks a plain field, and any text, even an empty one, marks a nested
        // one.
        if (!select.isNull(5)) {
            row.nested = true;
            row.nestedTable = select.textAt(5);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

// Preparing fails when catalogue_fields is missing. The one statement is reused for every row: run
// resets it, and each bind replaces the previous row's value.
void write(SqliteDatabase& db, const Schema& schema)
{
    SqliteStatement insert(db, QStringLiteral("INSERT INTO catalogue_fields (table_name, "
                                              "field_order, field_name, field_type, field_size, "
                                              "nested_table) VALUES (?, ?, ?, ?, ?, ?)"));
    for (const Row& row : schemaRows(schema)) {
        insert.bindText(1, row.table);
        insert.bindInt64(2, row.order);
        insert.bindText(3, row.name);
        insert.bindText(4, row.type);
        insert.bindInt64(5, row.size);
        if (row.nested)
            insert.bindText(6, row.nestedTable);
        else
            insert.bindNull(6);
        insert.run();
    }
}

void check(SqliteDatabase& db, const Schema& schema)
{
    std::vector<Row> expected = schemaRows(schema);
    std::vector<Row> stored = storedRows(db);
    // Sorting both lists makes the comparison ignore the order in which the file returned its
    // rows.
    std::sort(expected.begin(), expected.end());
    std::sort(stored.begin(), stored.end());
    // The two-range mismatch stops at the first differing pair or at the end of the shorter list.
    // Both iterators at their ends means the lists are equal and of equal length.
    const auto [wanted, found] =
        std::mismatch(expected.begin(), expected.end(), stored.begin(), stored.end());
    if (wanted == expected.end() && found == stored.end())
        return;
    // When the schema's list runs out first, the extra stored row is named; otherwise the schema's
    // row is. The message counts fields from 1, so order 0 shows as field 2's predecessor, field
    // 1.
    const Row& differing = wanted != expected.end() ? *wanted : *found;
    throw CatalogueError(db.path(),
                         QStringLiteral("the file was written with other field definitions "
                                        "(table %1, field %2)")
                             .arg(differing.table, QString::number(differing.order + 1)));
}

} // namespace kvr::FieldDefinitions
