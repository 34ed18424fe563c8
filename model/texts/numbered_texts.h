#pragma once

#include <QString>
#include <QStringList>

namespace kvr {

// `prefix` followed by each number from `first` to `last`: ("PARZIALE ", 1, 3) gives
// "PARZIALE 1", "PARZIALE 2", "PARZIALE 3"; an empty prefix gives the bare numbers.
QStringList numberedTexts(const QString& prefix, int first, int last);

} // namespace kvr
