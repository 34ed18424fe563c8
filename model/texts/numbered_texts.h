#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace kvr {

// `prefix` followed by the number in decimal: ("ZONA ", 3) gives "ZONA 3", ("_Msg", 2) the
// field name "_Msg2".
QString numberedText(const QString& prefix, int number);

// `prefix` followed by each number from `first` to `last`: ("PARZIALE ", 1, 3) gives
// "PARZIALE 1", "PARZIALE 2", "PARZIALE 3"; an empty prefix gives the bare numbers.
QStringList numberedTexts(const QString& prefix, int first, int last);

// `parts` pairs of zeros joined by the separator: the empty time or date "00:00", "00/00",
// "00:00:00".
QString zeroTimeText(int parts, QChar separator);

} // namespace kvr
