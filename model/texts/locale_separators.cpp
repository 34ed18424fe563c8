/*
 * Finds the time and date separators in the system locale's short formats, unless a test has set
 * overrides in the two file-scope optionals, which then win.
 */
#include "locale_separators.h"

#include <QLocale>
#include <QString>

namespace kvr {

namespace {

std::optional<QChar> timeOverride;
std::optional<QChar> dateOverride;

} // namespace

// Example: "HH.mm" gives '.'. "d 'de' MMMM" gives the fallback, since the quoted part is skipped
// and blanks never count. A character before the first letter is ignored too.
QChar separatorInFormat(const QString& format, QChar fallback)
{
    bool quoted = false;
    bool fieldSeen = false;
    for (const QChar c : format) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (c.isLetter())
            fieldSeen = true;
        else if (fieldSeen && !c.isSpace())
            return c;
    }
    return fallback;
}

QChar GetTimeSeparator()
{
    // value_or takes its argument already computed, so the locale is read even while an override
    // is set.
    return timeOverride.value_or(
        separatorInFormat(QLocale::system().timeFormat(QLocale::ShortFormat), QLatin1Char(':')));
}

QChar GetDateSeparator()
{
    return dateOverride.value_or(
        separatorInFormat(QLocale::system().dateFormat(QLocale::ShortFormat), QLatin1Char('/')));
}

void overrideLocaleSeparators(std::optional<QChar> time, std::optional<QChar> date)
{
    timeOverride = time;
    dateOverride = date;
}

} // namespace kvr
