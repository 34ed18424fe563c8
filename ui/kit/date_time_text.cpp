/*
 * Formats date-times and times in the system locale through FieldValue's formats, so shown and
 * exported texts share one form.
 */
#include "date_time_text.h"

#include "dataset/field_value.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace kvr {

QString dateTimeText(const QDateTime& stamp)
{
    return FieldValue::dateTimeText(QLocale::system(), stamp);
}

QString timeText(const QTime& time)
{
    const QLocale system = QLocale::system();
    // Times use FieldValue's zoneless time format for the same system locale.
    return system.toString(time, FieldValue::zonelessTimeFormat(system));
}

} // namespace kvr
