#include "numbered_texts.h"

namespace kvr {

QStringList numberedTexts(const QString& prefix, int first, int last)
{
    QStringList texts;
    for (int number = first; number <= last; ++number)
        texts.append(prefix + QString::number(number));
    return texts;
}

} // namespace kvr
