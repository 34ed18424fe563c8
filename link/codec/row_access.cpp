/*
 * Gives checked access to the fields of a table's current row: reads and writes go through
 * codeField, so a failure surfaces as a FieldError whose message names the table, row and field.
 * Built on that are the conversions between numbered flags and byte bits, slot placement by `_ID`,
 * and the check that `_ID`s are distinct. It also provides a bounds-checked row move and a range
 * over `_ID` that IdRange lifts when it is destroyed.
 */
#include "row_access.h"

#include "wire_format.h"

#include "texts/numbered_texts.h"

#include <QHash>

namespace kvr {

QString fieldMessage(const Table& table, QStringView fieldName, const QString& reason)
{
    return QStringLiteral("%1, row %2, field %3: %4")
        .arg(table.name())
        .arg(table.recNo())
        .arg(fieldName)
        .arg(reason);
}

FieldError::FieldError(const Table& table, QStringView fieldName, const QString& reason)
    : CodecError(fieldMessage(table, fieldName, reason))
{}

QString textOf(Table& table, QStringView fieldName)
{
    return codeField(table, fieldName, [](const Field& field) { return field.asString(); });
}

int integerOf(Table& table, QStringView fieldName)
{
    return codeField(table, fieldName, [](const Field& field) { return field.asInteger(); });
}

bool flagOf(Table& table, QStringView fieldName)
{
    return codeField(table, fieldName, [](const Field& field) { return field.asBoolean(); });
}

void setField(Table& table, QStringView fieldName, const QVariant& value)
{
    codeField(table, fieldName, [&](Field& field) { field.setValue(value); });
}

int idSlot(Table& table, int slotCount, QStringView kind)
{
    const int id = integerOf(table, u"_ID");
    // With 8 slots, `_ID` 8 gets slot 7, while `_ID` 0 or 9 raises.
    if (id < 1 || id > slotCount)
        throw FieldError(
            table, u"_ID",
            QStringLiteral("%1 %2 has no slot (%1s are 1 to %3)").arg(kind).arg(id).arg(slotCount));
    return id - 1;
}

std::uint8_t numberedFlagBits(Table& table, const QString& prefix, int count)
{
    std::uint8_t bits = 0;
    // Flag n lands in bit n − 1. With count 3 and only the first and third flags set, the byte is
    // 0b101 = 5.
    for (int flag = 1; flag <= count; ++flag)
        bits = withBit(bits, flag - 1, flagOf(table, numberedText(prefix, flag)));
    return bits;
}

void setNumberedFlags(Table& table, const QString& prefix, int count, std::uint8_t bits)
{
    for (int flag = 1; flag <= count; ++flag)
        setField(table, numberedText(prefix, flag), bitOf(bits, flag - 1));
}

namespace {

// Row `row` (from 1) and its name, as the user finds it in the grid.
QString rowNamed(Table& table, int row)
{
    // A table without `_Nome` is named by its row number alone.
    const int name = table.def().findFieldIndex(u"_Nome");
    if (name < 0)
        return QString::number(row);
    return QStringLiteral("%1 \"%2\"").arg(row).arg(table.valueAt(row - 1, name).toString());
}

} // namespace

void checkDistinctIds(Table& table)
{
    // Each row's `_ID` is read by index through valueAt. The current row is moved only when a
    // duplicate turns up, so the FieldError points at the later of the two rows.
    const int id = table.def().fieldIndex(u"_ID");
    QHash<int, int> rowOfId;
    for (int row = 1; row <= table.recordCount(); ++row) {
        const int number = table.valueAt(row - 1, id).toInt();
        const auto first = rowOfId.constFind(number);
        if (first == rowOfId.cend()) {
            // Only the first row of each number is kept. For `_ID`s 4, 7, 4 the error names rows 1
            // and 3.
            rowOfId.insert(number, row);
            continue;
        }
        moveToRow(table, row);
        throw FieldError(
            table, u"_ID",
            QStringLiteral("rows %1 and %2 have one number, %3, and the panel has "
                           "one slot for it")
                .arg(rowNamed(table, *first), rowNamed(table, row), QString::number(number)));
    }
}

void moveToRow(Table& table, int row)
{
    if (row < 1 || row > table.recordCount())
        throw CodecError(QStringLiteral("%1 has no row %2 (it has %3)")
                             .arg(table.name())
                             .arg(row)
                             .arg(table.recordCount()));
    table.setRecNo(row);
}

void leaveEditMode(Table& table) noexcept
{
    // If posting the pending change throws, cancel drops it. The table leaves edit mode, and no
    // exception escapes this noexcept function.
    try {
        table.checkBrowseMode();
    } catch (...) {
        table.cancel();
    }
}

IdRange::IdRange(Table& table, int low, int high) : table_(table)
{
    // The range applies to the active index's key. It is a range of `_ID` only when the table is
    // ordered by `_ID` alone and no named index is set.
    if (table.indexFieldNames() != u"_ID" || !table.indexName().isEmpty())
        throw CodecError(QStringLiteral("%1 is not in the order of _ID").arg(table.name()));
    table.setRange(low, high);
}

IdRange::~IdRange()
{
    // Edit mode is left before the range is lifted, so a pending change is settled first. The
    // catch keeps the destructor from throwing.
    leaveEditMode(table_);
    try {
        table_.cancelRange();
    } catch (...) {
        // The range is gone before the rows are shown again; a row that then fails to show is
        // met again by whoever moves to it next.
    }
}

} // namespace kvr
