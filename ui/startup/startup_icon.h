#pragma once

#include <QPixmap>

namespace kvr {

// The program's own picture, a control panel's keypad under a shield, drawn at run time.
QPixmap drawStartupIcon(int size);

} // namespace kvr
