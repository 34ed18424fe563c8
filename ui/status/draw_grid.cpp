/*
 * Paints a bordered grid behind the controls placed on it. cellRect and sizeHint share one layout
 * rule: each column takes its width plus a one-pixel line, and each row 16 pixels plus one. The
 * widget's size is fixed to sizeHint whenever the widths change.
 */
#include "draw_grid.h"

#include <QPainter>

namespace kvr {

namespace {

const QColor GridCream(255, 251, 240);
const QColor GridLineColour(192, 192, 192);

} // namespace

DrawGrid::DrawGrid(int columns, int rows, int fixedRows, QWidget* parent)
    : QFrame(parent), columnWidths_(columns, DefaultCellSize), rows_(rows), fixedRows_(fixedRows)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setFixedSize(sizeHint());
}

void DrawGrid::setColumnWidths(const QList<int>& widths)
{
    Q_ASSERT(widths.size() == columnWidths_.size());
    columnWidths_ = widths;
    setFixedSize(sizeHint());
    update();
}

QRect DrawGrid::cellRect(int column, int row) const
{
    int left = contentsRect().left();
    // With column widths 16, 40 and 16, column 2 starts 16+1+40+1 = 58 pixels right of the
    // contents' left edge.
    for (int i = 0; i < column; ++i)
        left += columnWidths_.at(i) + LineWidth;
    const int top = contentsRect().top() + row * (DefaultCellSize + LineWidth);
    return {left, top, columnWidths_.at(column), DefaultCellSize};
}

QSize DrawGrid::sizeHint() const
{
    int width = 0;
    for (const int column : columnWidths_)
        width += column + LineWidth;
    const int height = rows_ * (DefaultCellSize + LineWidth);
    // Three 16-pixel columns and two rows give 51 by 34, plus the frame on each side.
    return QSize(width, height) + QSize(2 * frameWidth(), 2 * frameWidth());
}

void DrawGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(contentsRect(), GridCream);
    const QColor fixedColour = palette().color(QPalette::Button);
    for (int row = 0; row < fixedRows_; ++row)
        for (int column = 0; column < columnCount(); ++column)
            painter.fillRect(cellRect(column, row), fixedColour);
    painter.setPen(GridLineColour);
    for (int column = 0; column < columnCount(); ++column) {
        const QRect cell = cellRect(column, 0);
        // Each line sits on the pixel just past its cell, the one left free for LineWidth.
        const int x = cell.right() + 1;
        painter.drawLine(x, contentsRect().top(), x, contentsRect().bottom());
    }
    for (int row = 0; row < rows_; ++row) {
        const int y = cellRect(0, row).bottom() + 1;
        painter.drawLine(contentsRect().left(), y, contentsRect().right(), y);
    }
    // QFrame::paintEvent draws the frame with its own painter, and only one painter may be active
    // on the widget at a time.
    painter.end();
    QFrame::paintEvent(event);
}

} // namespace kvr
