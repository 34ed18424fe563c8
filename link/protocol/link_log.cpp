/*
 * Defines the link's logging category, with messages below warning level off by default.
 */
#include "link_log.h"

namespace kvr {

Q_LOGGING_CATEGORY(kvrLink, "kvr.link", QtWarningMsg)

} // namespace kvr
