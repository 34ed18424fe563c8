/*
 * Converts values between three forms: what callers give, the stored form of each field type, and
 * the text the user sees. coerce turns any value into the stored type and hands strings to
 * fromText. fromText parses with the locale first and ISO text second. Integers from either path
 * meet one check of 32-bit bounds and the field's range. Date-times are kept in UTC so they carry
 * only a wall-clock date and time. toString, compare and equal read stored values back, with null
 * shown as empty and sorted before any value.
 */
#include "field_value.h"

#include "dataset_error.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <limits>

namespace kvr::FieldValue {

namespace {

DatasetError invalidInteger(const QString& text)
{
    return DatasetError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

// A string goes through fromText, which comes back here with a number, so text and numbers meet
// the same bounds. Both range ends are allowed: 12 in a field ranged 1 to 10 throws, and so does
// 3000000000 in any field.
QVariant toStoredInteger(const FieldDef& field, const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return fromText(field, value.toString());
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw invalidInteger(value.toString());
    if (field.range && (number < field.range->lower || number > field.range->upper))
        throw DatasetError(
            QStringLiteral("%1 is not a valid value for field '%2'. The allowed range is %3 to %4")
                .arg(number)
                .arg(field.name)
                .arg(field.range->lower)
                .arg(field.range->upper));
    return QVariant(static_cast<int>(number));
}

// Accepts only true, t, 1, false, f or 0, in any case and with blanks around it. Anything else
// sets ok to false, and then the returned false means nothing.
bool parseBoolean(const QString& text, bool* ok)
{
    const QString word = text.trimmed().toLower();
    *ok = true;
    if (word == u"true" || word == u"t" || word == u"1")
        return true;
    if (word == u"false" || word == u"f" || word == u"0")
        return false;
    *ok = false;
    return false;
}

// The wall-clock date and time of any date-time, whatever zone it was made in.
QDateTime toDateTime(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return zonelessDateTime(value.toDate(), QTime(0, 0));
    const QDateTime stamp = value.toDateTime();
    return zonelessDateTime(stamp.date(), stamp.time());
}

bool hasDateAndTime(const QDateTime& stamp)
{
    return stamp.date().isValid() && stamp.time().isValid();
}

} // namespace

// Null passes through as null for every type. Strings keep only their first size characters, so
// abcdef in a field of size 4 becomes abcd. A QDateTime keeps its own wall-clock date and time,
// not one shifted to another zone.
QVariant coerce(const FieldDef& field, const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (field.type) {
    case FieldType::String:
        return QVariant(value.toString().left(field.size));
    case FieldType::Memo:
        return QVariant(value.toString());
    case FieldType::Integer:
        return toStoredInteger(field, value);
    case FieldType::Boolean:
        if (value.typeId() == QMetaType::QString)
            return fromText(field, value.toString());
        return QVariant(value.toBool());
    case FieldType::Date:
        if (value.typeId() == QMetaType::QString)
            return fromText(field, value.toString());
        return QVariant(toDateTime(value).date());
    case FieldType::Time:
        if (value.typeId() == QMetaType::QString)
            return fromText(field, value.toString());
        // Only the time of day of a date-time is kept.
        if (value.typeId() == QMetaType::QDateTime)
            return QVariant(value.toDateTime().time());
        return QVariant(value.toTime());
    case FieldType::DateTime:
        if (value.typeId() == QMetaType::QString)
            return fromText(field, value.toString());
        return QVariant(toDateTime(value));
    // A nested table field falls to the error below, as it stores no value.
    case FieldType::NestedTable:
        break;
    }
    throw DatasetError(QStringLiteral("Field '%1' holds no value of its own").arg(field.name));
}

QVariant fromText(const FieldDef& field, const QString& text)
{
    // An all-blank text stores null for any non-text type rather than failing.
    if (field.type == FieldType::String || field.type == FieldType::Memo)
        return coerce(field, text);
    if (text.trimmed().isEmpty())
        return {};
    // The default locale is tried first, then ISO 8601 text.
    const QLocale locale;
    switch (field.type) {
    case FieldType::Integer: {
        bool ok = false;
        const qlonglong number = text.trimmed().toLongLong(&ok);
        if (!ok)
            throw invalidInteger(text);
        // The number goes back as a number, not a string, so it is checked for bounds and range
        // without being parsed again.
        return toStoredInteger(field, number);
    }
    case FieldType::Boolean: {
        bool ok = false;
        const bool flag = parseBoolean(text, &ok);
        if (!ok)
            throw DatasetError(QStringLiteral("'%1' is not a valid boolean value").arg(text));
        return QVariant(flag);
    }
    case FieldType::Date: {
        QDate date = locale.toDate(text, QLocale::ShortFormat);
        if (!date.isValid())
            date = QDate::fromString(text, Qt::ISODate);
        if (!date.isValid())
            throw DatasetError(QStringLiteral("'%1' is not a valid date").arg(text));
        return QVariant(date);
    }
    case FieldType::Time: {
        QTime time = locale.toTime(text, QLocale::LongFormat);
        if (!time.isValid())
            time = QTime::fromString(text, Qt::ISODateWithMs);
        if (!time.isValid())
            throw DatasetError(QStringLiteral("'%1' is not a valid time").arg(text));
        return QVariant(time);
    }
    case FieldType::DateTime: {
        // Both are read as local time, in which an hour a year does not exist; its date and time
        // are all a catalogue date-time keeps.
        QDateTime stamp = locale.toDateTime(text, QLocale::ShortFormat);
        if (!hasDateAndTime(stamp))
            stamp = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!hasDateAndTime(stamp))
            throw DatasetError(QStringLiteral("'%1' is not a valid date and time").arg(text));
        return QVariant(zonelessDateTime(stamp.date(), stamp.time()));
    }
    default:
        return coerce(field, text);
    }
}

QString toString(const FieldDef& field, const QVariant& value)
{
    if (value.isNull())
        return {};
    const QLocale locale;
    switch (field.type) {
    case FieldType::Boolean:
        // Always True or False whatever the locale; parseBoolean reads both back.
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Date:
        return locale.toString(value.toDate(), QLocale::ShortFormat);
    case FieldType::Time:
        return locale.toString(value.toTime(), zonelessTimeFormat(locale));
    case FieldType::DateTime:
        return dateTimeText(locale, value.toDateTime());
    default:
        return value.toString();
    }
}

QDateTime zonelessDateTime(const QDate& date, const QTime& time)
{
    // UTC stands for "no zone": it has neither gaps nor repeated hours.
    return QDateTime(date, time, Qt::UTC);
}

// Keeps characters inside single quotes, including the quotes, and drops each unquoted t.
// simplified then collapses the blanks left behind, so HH:mm:ss t becomes HH:mm:ss.
QString zonelessTimeFormat(const QLocale& locale)
{
    // "t" outside quotes names the machine's zone, which a catalogue time never had; the blanks
    // around it go with it.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            kept += c;
    }
    return kept.simplified();
}

QString dateTimeText(const QLocale& locale, const QDateTime& stamp)
{
    return locale.toString(stamp.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(stamp.time(), zonelessTimeFormat(locale));
}

// Null reads as 0 here and as false below.
int toInteger(const QVariant& value)
{
    return value.isNull() ? 0 : value.toInt();
}

bool toBoolean(const QVariant& value)
{
    return !value.isNull() && value.toBool();
}

int compare(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return int(!a.isNull()) - int(!b.isNull());
    const auto order = [](const auto& x, const auto& y) { return x < y ? -1 : (y < x ? 1 : 0); };
    // The type of a decides the comparison. Integers and booleans compare as 64-bit numbers; any
    // other type compares as case-sensitive text.
    switch (a.typeId()) {
    case QMetaType::Int:
    case QMetaType::Bool:
    case QMetaType::LongLong:
        return order(a.toLongLong(), b.toLongLong());
    case QMetaType::QDate:
        return order(a.toDate(), b.toDate());
    case QMetaType::QTime:
        return order(a.toTime(), b.toTime());
    case QMetaType::QDateTime:
        return order(a.toDateTime(), b.toDateTime());
    default:
        return QString::compare(a.toString(), b.toString());
    }
}

bool equal(const QVariant& a, const QVariant& b)
{
    // Two nulls are equal; a null never equals a value.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    return compare(a, b) == 0;
}

} // namespace kvr::FieldValue
