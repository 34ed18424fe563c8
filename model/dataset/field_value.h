#pragma once

#include "table_def.h"

#include <QDateTime>
#include <QLocale>
#include <QVariant>

namespace kvr {

// Conversions between stored values and what a field reads as or is assigned.
namespace FieldValue {

// The value a field stores for an assignment: texts cut to the field's size, integers checked
// against the field's range. Throws DatasetError with the user's message when it does not fit.
QVariant coerce(const FieldDef& field, const QVariant& value);

// A text typed by the user for the field, converted to its type.
QVariant fromText(const FieldDef& field, const QString& text);

// Reading: a null Boolean is false, a null String empty, a null Integer 0.
QString toString(const FieldDef& field, const QVariant& value);
int toInteger(const QVariant& value);
bool toBoolean(const QVariant& value);

// A date-time as a catalogue field holds it: the date and the time on the panel's or the user's
// clock, with no time zone, so that no hour is ever skipped or repeated.
QDateTime zonelessDateTime(const QDate& date, const QTime& time);

// The locale's long time format without the time zone; the date-time in the locale's short date
// and that time format.
QString zonelessTimeFormat(const QLocale& locale);
QString dateTimeText(const QLocale& locale, const QDateTime& stamp);

// Orders two stored values of one field for indexes and ranges; nulls come first.
int compare(const QVariant& a, const QVariant& b);

// Values equal as stored, nulls only equal to nulls.
bool equal(const QVariant& a, const QVariant& b);

} // namespace FieldValue

} // namespace kvr
