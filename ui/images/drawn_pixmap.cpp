/*
 * Paints a square, transparent pixmap through the caller's drawing function, with antialiasing
 * turned on.
 */
#include "drawn_pixmap.h"

#include <QPainter>

namespace kvr {

QPixmap drawnPixmap(int size, const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return pixmap;
}

} // namespace kvr
