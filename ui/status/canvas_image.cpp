#include "canvas_image.h"

#include <QPainter>

namespace kvr {

CanvasImage::CanvasImage(QSize size, QWidget* parent)
    : QWidget(parent), canvas_(size, QImage::Format_ARGB32_Premultiplied)
{
    // Nothing is drawn until the first level arrives.
    canvas_.fill(Qt::transparent);
    setFixedSize(size);
}

void CanvasImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), canvas_);
}

} // namespace kvr
