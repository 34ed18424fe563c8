#pragma once

#include <QChar>
#include <QString>

namespace kvr {

// Corrections of the time and date texts typed into masked fields, whose positions the user
// may leave unfilled. Each text is made of two-digit parts joined by a separator; a part that
// is not two digits becomes "00", a part above its largest value becomes that value, and the
// other characters stay as they are. A text shorter than its form becomes the all-zero form.
// `separator` is the one the zero form is written with.

// "hh:mm" of a timer: hours at most 23, minutes at most 59.
QString normaliseTimerTime(const QString& text, QChar separator);

// "dd/mm" of an exclusion period: days at most 31, months at most 12.
QString normaliseDayAndMonth(const QString& text, QChar separator);

// "hh:mm:ss" of an output pulse: the panel's longest pulse is 17:59:59.
QString normalisePulseTime(const QString& text, QChar separator);

} // namespace kvr
