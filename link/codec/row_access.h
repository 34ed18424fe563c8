#pragma once

#include "codec_error.h"

#include "dataset/table.h"
#include "errors/error.h"

#include <QStringView>
#include <QVariant>

#include <cstdint>
#include <exception>

namespace kvr {

// How the codec reaches rows and fields: checked, and with errors that say where they happened.

// "CDSet_Utenti, row 3, field _Codice: reason": where a field of the current row stands.
QString fieldMessage(const Table& table, QStringView fieldName, const QString& reason);

// An error while coding one field; its message names the table, the row and the field.
class FieldError : public CodecError
{
public:
    FieldError(const Table& table, QStringView fieldName, const QString& reason);
};

// Runs `code` with the field of the table's current row; any error it raises leaves as a
// FieldError naming that field.
template <typename Code> decltype(auto) codeField(Table& table, QStringView fieldName, Code&& code)
{
    try {
        return code(table.fieldByName(fieldName));
    } catch (const FieldError&) {
        throw;
    } catch (const std::exception& error) {
        throw FieldError(table, fieldName, errorText(error));
    }
}

// The current row's values.
QString textOf(Table& table, QStringView fieldName);
int integerOf(Table& table, QStringView fieldName);
bool flagOf(Table& table, QStringView fieldName);
// Assigns through the field, as a user's edit does, so the field's data rules run, also when
// the value does not change. The row must be in edit or insert state.
void setField(Table& table, QStringView fieldName, const QVariant& value);

// The flags `prefix`1 to `prefix``count` of the current row (e.g. "_Pz1" to "_Pz8") as bits 0
// to count - 1 of one byte, and back; setting leaves the flags past `count` alone.
std::uint8_t numberedFlagBits(Table& table, const QString& prefix, int count);
void setNumberedFlags(Table& table, const QString& prefix, int count, std::uint8_t bits);

// The slot (from 0) of the current row in a block of `slotCount` slots placed by `_ID`: `_ID`
// n has slot n - 1. An `_ID` without a slot raises a FieldError naming `_ID` and what the row
// is (`kind`, e.g. "output").
int idSlot(Table& table, int slotCount, QStringView kind);

// Refuses two rows of the table with one `_ID`: the panel has one slot for the number, so one row
// would be written over the other. The CodecError names both rows.
void checkDistinctIds(Table& table);

// Makes row `row` (from 1, in the table's order) current. A row the table does not have raises
// CodecError naming it, where Table::setRecNo would quietly take the last row.
void moveToRow(Table& table, int row);

// Leaves edit mode, posting a pending change; a row that cannot be posted is given up, so the
// table is usable again. Never throws.
void leaveEditMode(Table& table) noexcept;

// Restricts a table ordered by `_ID` to the rows whose `_ID` lies in [low, high] for a scope, and
// cancels the range however the scope is left. Raises CodecError for a table in another order.
class IdRange
{
public:
    IdRange(Table& table, int low, int high);
    ~IdRange();
    IdRange(const IdRange&) = delete;
    IdRange& operator=(const IdRange&) = delete;

private:
    Table& table_;
};

} // namespace kvr
