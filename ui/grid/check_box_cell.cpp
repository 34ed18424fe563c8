/*
 * Draws the program's own check box for a grid cell. An inactive cell is filled and shows the
 * style's disabled close-button icon. An active cell gets three nested squares around an 11-pixel
 * box centred in the cell, and a tick when it is checked.
 */
#include "check_box_cell.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <QStyle>
#include <QWidget>

#include <array>

namespace kvr {

namespace {

constexpr int kBoxSize = 11;

void drawSquare(QPainter& painter, const QColor& colour, int left, int top, int right, int bottom)
{
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(QPolygon(
        {QPoint(left, top), QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom)}));
}

// The tick's columns from the box's left edge + 2, each a stroke four pixels tall.
void drawTick(QPainter& painter, int x0, int y0)
{
    // Each entry is one column's top offset from the box's top; with y0 = 2, the first column runs
    // from 5 to 8.
    constexpr std::array<int, 7> strokeTops{3, 4, 5, 4, 3, 2, 1};
    for (int i = 0; i < static_cast<int>(strokeTops.size()); ++i)
        painter.fillRect(x0 + 2 + i, y0 + strokeTops[static_cast<std::size_t>(i)], 1, 4, Qt::black);
}

} // namespace

void DrawCheckBoxCell(QPainter& painter, const QWidget& grid, const QRect& cell, bool checked,
                      bool active)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!active) {
        painter.fillRect(cell, QColor(192, 192, 192));
        grid.style()
            ->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, &grid)
            .paint(&painter, cell, Qt::AlignCenter, QIcon::Disabled);
        painter.restore();
        return;
    }
    // The system's window colour, not the grid's own background.
    painter.fillRect(cell, QGuiApplication::palette().color(QPalette::Active, QPalette::Base));
    // A 20 by 16 cell at the origin gives x0 = 4, y0 = 2, x1 = 14 and y1 = 12, so the outer square
    // spans 2 to 16 across and 0 to 14 down.
    const int x0 = cell.left() + (cell.width() - kBoxSize) / 2;
    const int y0 = cell.top() + (cell.height() - kBoxSize) / 2;
    const int x1 = x0 + kBoxSize - 1;
    const int y1 = y0 + kBoxSize - 1;
    drawSquare(painter, QColor(255, 255, 0), x0 + 1, y0 + 1, x1 - 1, y1 - 1);
    drawSquare(painter, QColor(255, 0, 255), x0, y0, x1, y1);
    drawSquare(painter, Qt::black, x0 - 2, y0 - 2, x1 + 2, y1 + 2);
    if (checked)
        drawTick(painter, x0, y0);
    painter.restore();
}

} // namespace kvr
