#pragma once

#include <QLoggingCategory>

namespace kvr {

// The link's log, for finding out what went wrong with a panel in the field: transfers, refusals
// and failed exchanges at info level, every frame at debug level. Off unless QT_LOGGING_RULES
// turns "kvr.link" on; the DATA of frames that carry a password or codes never reaches it.
Q_DECLARE_LOGGING_CATEGORY(kvrLink)

} // namespace kvr
