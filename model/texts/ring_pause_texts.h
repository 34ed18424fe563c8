#pragma once

#include <QStringList>

namespace kvr {

// The ring-back pauses the panel offers, in steps of 100 ms: index i stands for i × 100 ms,
// from "0" through "100 msec." .. "900 msec." and "1 Sec.", "1,1 Sec." to "9,9 Sec.".
const QStringList& RingPauseTexts();

} // namespace kvr
