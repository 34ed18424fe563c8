/*
 * Builds and prints record trees for tests by table and field names. Each name is resolved through
 * the schema into a table definition or a field index. New rows get value slots and child lists
 * sized from their definition, and appended rows are linked to their parent through the owner
 * pointer. dumpTree walks each installation depth first and writes one line per row with its flags
 * and non-nested values. It also marks any row whose owner is not the row it was reached from.
 * Unknown table or field names throw std::invalid_argument instead of being skipped.
 */
#include "record_tree.h"

#include <QStringList>

#include <stdexcept>

namespace kvr::test {

namespace {

// Looks a table up by its Latin-1 name. A missing table throws, so a misspelt name fails the test
// at once instead of building a wrong tree.
const TableDef& tableNamed(const Schema& schema, const char* name)
{
    const TableDef* table = schema.findTable(QString::fromLatin1(name));
    if (!table)
        throw std::invalid_argument(std::string("no table ") + name);
    return *table;
}

// Writes each pair into the row's slot at the field's index, in list order, so a repeated name
// keeps its last value. An unknown name throws, and any pairs before it stay written.
void assign(const TableDef& table, Record& row, FieldValues values)
{
    for (const auto& [name, value] : values) {
        const int field = table.fieldIndex(QString::fromLatin1(name));
        if (field < 0)
            throw std::invalid_argument(std::string("no field ") + name);
        row.values[static_cast<std::size_t>(field)] = value;
    }
}

std::unique_ptr<Record> newRow(const TableDef& table, FieldValues values)
{
    // One value slot per field and one child list per nested-table slot, so assign and childRows
    // can index them directly.
    auto row = Record::create(table.fields.size(), static_cast<std::size_t>(table.childCount));
    assign(table, *row, values);
    return row;
}

QString valueText(const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral("null");
    // The type prefix makes an int 3 print as "int:3" and a string "3" as "QString:3", so two
    // dumps differ when only a value's type changed.
    return QString::fromLatin1(value.typeName()) + QLatin1Char(':') + value.toString();
}

void dumpRow(const Schema& schema, const TableDef& table, const Record& row, const Record* parent,
             int depth, QStringList& lines)
{
    QStringList flags;
    // Root rows are visited with a null parent, so a root row is flagged when its owner is set to
    // anything.
    if (row.owner != parent)
        flags << QStringLiteral("WRONG-OWNER");
    if (row.modified)
        flags << QStringLiteral("modified");
    if (row.unsavedChanges)
        flags << QStringLiteral("unsaved");
    if (!row.childrenLoaded)
        flags << QStringLiteral("children-not-read");
    QStringList values;
    // Nested-table fields hold no value of their own; their rows are printed as indented lines
    // below this one.
    for (std::size_t i = 0; i < table.fields.size(); ++i)
        if (table.fields[i].type != FieldType::NestedTable)
            values << table.fields[i].name + QLatin1Char('=') + valueText(row.values.at(i));
    // For example, a modified row of table T with file row id 5 at depth 1 prints as two spaces,
    // then "T#5 modified {…}".
    lines << QString(depth * 2, QLatin1Char(' ')) + table.name + QLatin1Char('#') +
                 QString::number(row.fileRowId) + QLatin1Char(' ') + flags.join(QLatin1Char(',')) +
                 QStringLiteral(" {") + values.join(QStringLiteral("; ")) + QLatin1Char('}');
    for (const FieldDef& field : table.fields) {
        if (field.type != FieldType::NestedTable)
            continue;
        // Children are printed in field order, then in list order, one level deeper, each checked
        // against this row as its expected owner.
        for (const auto& child : row.children.at(static_cast<std::size_t>(field.childSlot)))
            dumpRow(schema, schema.table(field.nestedTable), *child, &row, depth + 1, lines);
    }
}

} // namespace

std::unique_ptr<Record> newInstallation(const Schema& schema, FieldValues values)
{
    return newRow(schema.root(), values);
}

RecordList& childRows(const Schema& schema, Record& parent, const char* table)
{
    const TableDef& def = tableNamed(schema, table);
    // Only a nested table has a holder field in a parent table; the rows of a root table sit in no
    // child list.
    if (!def.isNested())
        throw std::invalid_argument(std::string("not a nested table: ") + table);
    // The parent table's field that holds this nested table names the child slot to use in the
    // parent record.
    const FieldDef& holder =
        schema.table(def.parentTable).fields.at(static_cast<std::size_t>(def.parentField));
    return parent.children.at(static_cast<std::size_t>(holder.childSlot));
}

Record& appendRow(const Schema& schema, Record& parent, const char* table, FieldValues values)
{
    RecordList& rows = childRows(schema, parent, table);
    rows.push_back(newRow(tableNamed(schema, table), values));
    // Links the new row back to its parent; dumpTree flags a row whose owner differs from the row
    // it was listed under.
    rows.back()->owner = &parent;
    return *rows.back();
}

void editRow(const Schema& schema, Record& row, const char* table, FieldValues values)
{
    assign(tableNamed(schema, table), row, values);
    // Marks the edited row as modified and sets unsavedChanges on the row's installation rather
    // than on the row itself.
    row.modified = true;
    row.installation()->unsavedChanges = true;
}

QString dumpTree(const Schema& schema, const RecordList& installations)
{
    QStringList lines;
    // Each installation starts at depth 0 with no expected owner.
    for (const auto& installation : installations)
        dumpRow(schema, schema.root(), *installation, nullptr, 0, lines);
    return lines.join(QLatin1Char('\n'));
}

} // namespace kvr::test
