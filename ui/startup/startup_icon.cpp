/*
 * Draws the program icon with QPainter into a pixmap of the requested size, through drawnPixmap.
 */
#include "startup_icon.h"

#include "images/drawn_pixmap.h"

#include <QPainter>
#include <QPainterPath>

namespace kvr {

namespace {

// A keypad on a shield, drawn on a 64-pixel grid.
void drawShield(QPainter& painter, int size)
{
    // All coordinates below are on a 64-unit grid; size 32 scales them by 0.5.
    painter.scale(size / 64.0, size / 64.0);

    QPainterPath shield;
    shield.moveTo(32, 3);
    shield.lineTo(58, 12);
    shield.cubicTo(58, 38, 48, 52, 32, 61);
    shield.cubicTo(16, 52, 6, 38, 6, 12);
    shield.closeSubpath();
    painter.setPen(QPen(QColor(20, 45, 95), 2.5));
    painter.setBrush(QColor(40, 90, 170));
    painter.drawPath(shield);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(235, 240, 248));
    painter.drawRoundedRect(QRectF(19, 14, 26, 34), 3, 3);
    painter.setBrush(QColor(60, 200, 90));
    painter.drawRect(QRectF(22, 17, 20, 6));
    painter.setBrush(QColor(40, 60, 100));
    // A 3 by 3 keypad of 5-unit dots at a 7-unit pitch: the columns start at 22.5, 29.5 and 36.5,
    // so the last ends at 41.5, inside the strip's 22 to 42.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.drawEllipse(QRectF(22.5 + column * 7, 26.5 + row * 7, 5, 5));
    }
}

} // namespace

QPixmap drawStartupIcon(int size)
{
    return drawnPixmap(size, [size](QPainter& painter) { drawShield(painter, size); });
}

} // namespace kvr
