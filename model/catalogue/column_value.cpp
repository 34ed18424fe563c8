/*
 * Converts field values between QVariant and SQLite columns according to the field's type. bind
 * writes a value into a statement parameter, and read builds one from a result column. Integers
 * and booleans are stored as 64-bit integers, dates and times as fixed-pattern text, and anything
 * else as its string form. A NULL value maps to NULL in both directions.
 */
#include "column_value.h"

#include "sqlite_statement.h"

#include "dataset/field_value.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace kvr::ColumnValue {

namespace {

const QString dateFormat = QStringLiteral("yyyy-MM-dd");
const QString timeFormat = QStringLiteral("HH:mm:ss.zzz");
const QString dateTimeFormat = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz");

// Uses explicit patterns, so every stored time carries milliseconds: a Time of 9:05:03 becomes
// 09:05:03.000.
QString text(FieldType type, const QVariant& value)
{
    switch (type) {
    case FieldType::Date:
        return value.toDate().toString(dateFormat);
    case FieldType::Time:
        return value.toTime().toString(timeFormat);
    case FieldType::DateTime:
        return value.toDateTime().toString(dateTimeFormat);
    default:
        return value.toString();
    }
}

// The date and the time as written, never read as local time: a local clock skips an hour a year.
QDateTime dateTimeFromText(const QString& stored)
{
    // Splits at the first T: in a stored yyyy-MM-ddTHH:mm:ss.zzz the date is the ten characters
    // before it and the time is everything after it.
    const qsizetype separator = stored.indexOf(u'T');
    return FieldValue::zonelessDateTime(
        QDate::fromString(QStringView(stored).left(separator), Qt::ISODate),
        QTime::fromString(QStringView(stored).mid(separator + 1), Qt::ISODateWithMs));
}

} // namespace

void bind(SqliteStatement& statement, int parameter, FieldType type, const QVariant& value)
{
    // NULL is checked first, so an unassigned value of any type is stored as NULL. Integer values
    // pass through toInt, so what is stored stays within int range.
    if (value.isNull())
        statement.bindNull(parameter);
    else if (type == FieldType::Integer)
        statement.bindInt64(parameter, value.toInt());
    else if (type == FieldType::Boolean)
        statement.bindInt64(parameter, value.toBool() ? 1 : 0);
    else
        statement.bindText(parameter, text(type, value));
}

QVariant read(const SqliteStatement& statement, int column, FieldType type)
{
    if (statement.isNull(column))
        return {};
    switch (type) {
    case FieldType::Integer:
        // Narrowed back to int, matching bind, which stores integers through toInt.
        return static_cast<int>(statement.int64At(column));
    case FieldType::Boolean:
        // Any nonzero integer reads as true, not only 1.
        return statement.int64At(column) != 0;
    // The stored forms are ISO 8601, which Qt parses many times faster than a format string.
    case FieldType::Date:
        return QDate::fromString(statement.textAt(column), Qt::ISODate);
    case FieldType::Time:
        return QTime::fromString(statement.textAt(column), Qt::ISODateWithMs);
    case FieldType::DateTime:
        return dateTimeFromText(statement.textAt(column));
    default:
        return statement.textAt(column);
    }
}

} // namespace kvr::ColumnValue
