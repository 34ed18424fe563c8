/*
 * Shows a premultiplied ARGB image of the widget's fixed size, drawn faded while the widget is
 * disabled; clear resets it to transparent and schedules a repaint.
 */
#include "canvas_image.h"

#include "faded_when_disabled.h"

#include <QPainter>

namespace kvr {

CanvasImage::CanvasImage(QSize size, QWidget* parent)
    : QWidget(parent), canvas_(size, QImage::Format_ARGB32_Premultiplied)
{
    clear();
    setFixedSize(size);
}

// Nothing is drawn until the first level arrives.
void CanvasImage::clear()
{
    canvas_.fill(Qt::transparent);
    update();
}

void CanvasImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    fadeWhenDisabled(painter, *this);
    painter.drawImage(rect(), canvas_);
}

} // namespace kvr
