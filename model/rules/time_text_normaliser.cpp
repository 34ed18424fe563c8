/*
 * Corrects masked time and date texts one two-digit part at a time: each part starts three
 * characters after the one before, so the separators are stepped over and kept as typed.
 */
#include "time_text_normaliser.h"

#include "texts/numbered_texts.h"

#include <initializer_list>

namespace kvr {

namespace {

bool isTwoDigits(QStringView part)
{
    return part.size() == 2 && part[0].isDigit() && part[1].isDigit();
}

// `largest` holds the largest value of each part, from left to right.
QString normalised(const QString& text, QChar separator, std::initializer_list<int> largest)
{
    const auto parts = static_cast<qsizetype>(largest.size());
    // A form of n parts needs 3n - 1 characters: 5 for "hh:mm", 8 for "hh:mm:ss".
    if (text.size() < parts * 3 - 1)
        return zeroTimeText(static_cast<int>(parts), separator);
    QString result = text;
    qsizetype start = 0;
    for (const int top : largest) {
        const QStringView part = QStringView(result).mid(start, 2);
        // With limits 23 and 59, "2_:75" becomes "00:59": "2_" is not two digits and 75 is above
        // 59.
        if (!isTwoDigits(part))
            result.replace(start, 2, QStringLiteral("00"));
        else if (part.toInt() > top)
            result.replace(start, 2, QString::number(top));
        start += 3;
    }
    return result;
}

} // namespace

QString normaliseTimerTime(const QString& text, QChar separator)
{
    return normalised(text, separator, {23, 59});
}

QString normaliseDayAndMonth(const QString& text, QChar separator)
{
    return normalised(text, separator, {31, 12});
}

QString normalisePulseTime(const QString& text, QChar separator)
{
    return normalised(text, separator, {17, 59, 59});
}

} // namespace kvr
