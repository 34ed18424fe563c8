#pragma once

#include <QPixmap>

#include <functional>

class QPainter;

namespace kvr {

// A square transparent picture of `size` pixels painted by `draw`, smooth-edged: the program's
// icons are drawn, not loaded.
QPixmap drawnPixmap(int size, const std::function<void(QPainter&)>& draw);

} // namespace kvr
