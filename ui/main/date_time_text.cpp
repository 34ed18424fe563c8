#include "date_time_text.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace kvr {

namespace {

// The long time format less its zone designators ("t" to "tttt") and the blanks around them;
// quoted literal text stays as it is.
QString longTimeFormat(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString withoutZone;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            withoutZone += c;
    }
    return withoutZone.simplified();
}

} // namespace

QString dateTimeText(const QDateTime& stamp)
{
    const QLocale system = QLocale::system();
    return system.toString(stamp,
                           system.dateFormat(QLocale::ShortFormat) + u' ' + longTimeFormat(system));
}

QString timeText(const QTime& time)
{
    const QLocale system = QLocale::system();
    return system.toString(time, longTimeFormat(system));
}

} // namespace kvr
