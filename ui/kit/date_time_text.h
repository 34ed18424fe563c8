#pragma once

class QDateTime;
class QString;
class QTime;

namespace kvr {

// Date-times as the program shows and exports them: the system's short date and long time
// formats without a zone name, since the panel's clock knows no zone.
QString dateTimeText(const QDateTime& stamp);
QString timeText(const QTime& time);

} // namespace kvr
