/*
 * Builds labels from a prefix and decimal numbers, and blank times made of "00" pairs joined by a
 * separator.
 */
#include "numbered_texts.h"

namespace kvr {

QString numberedText(const QString& prefix, int number)
{
    return prefix + QString::number(number);
}

QStringList numberedTexts(const QString& prefix, int first, int last)
{
    QStringList texts;
    // When first is greater than last the loop never runs and the list comes back empty.
    for (int number = first; number <= last; ++number)
        texts.append(numberedText(prefix, number));
    return texts;
}

QString zeroTimeText(int parts, QChar separator)
{
    return QStringList(parts, QStringLiteral("00")).join(separator);
}

} // namespace kvr
