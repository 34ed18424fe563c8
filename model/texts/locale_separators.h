#pragma once

#include <QChar>

#include <optional>

namespace kvr {

// The system locale's time and date separators, used wherever the program builds or reads time
// and date texts.
QChar GetTimeSeparator();
QChar GetDateSeparator();

// The first character between the fields of a locale's time or date format, skipping quoted
// literals; `fallback` when there is none.
QChar separatorInFormat(const QString& format, QChar fallback);

// Replaces what the system says, for tests; std::nullopt goes back to the system's.
void overrideLocaleSeparators(std::optional<QChar> time, std::optional<QChar> date);

} // namespace kvr
