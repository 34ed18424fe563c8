#pragma once

#include "dataset/field_type.h"

#include <QVariant>

namespace kvr {

class SqliteStatement;

// How a field's value is stored in its column: NULL when never assigned, Integer as an integer,
// Boolean as 0 or 1, texts as they are, Date as yyyy-MM-dd, Time as HH:mm:ss.zzz and DateTime
// as yyyy-MM-ddTHH:mm:ss.zzz. Date-times are wall-clock times without a zone and come back so.
namespace ColumnValue {

void bind(SqliteStatement& statement, int parameter, FieldType type, const QVariant& value);
QVariant read(const SqliteStatement& statement, int column, FieldType type);

} // namespace ColumnValue

} // namespace kvr
