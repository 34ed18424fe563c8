/*
 * Draws the registry's four pictures with QPainter on first request and keeps them for the rest of
 * the run. Each drawing function paints within a 32-unit square, and drawImages hands it to
 * drawnPixmap with IconSize; registryImages holds the set in a function-local static, so the
 * drawing happens only on the first call.
 */
#include "registry_images.h"

#include "images/drawn_pixmap.h"

#include <QPainter>
#include <QPainterPath>

namespace kvr {

namespace {

constexpr int IconSize = 32;

// Head and shoulders.
void customer(QPainter& p)
{
    p.setPen(QPen(QColor(30, 60, 120), 1.5));
    p.setBrush(QColor(90, 140, 220));
    QPainterPath shoulders;
    shoulders.moveTo(4, 30);
    // The curve bulges up into the shoulders, and closing the path joins its two ends along y =
    // 30.
    shoulders.cubicTo(4, 19, 28, 19, 28, 30);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(QRectF(10, 3, 12, 14));
}

// A desk telephone: handset over a body with a dial.
void telephone(QPainter& p)
{
    p.setPen(QPen(QColor(60, 20, 20), 1.5));
    p.setBrush(QColor(200, 40, 40));
    p.drawRoundedRect(QRectF(3, 5, 26, 7), 3, 3);
    QPainterPath body;
    body.moveTo(9, 12);
    body.lineTo(23, 12);
    // The body widens from 14 units across at the top to 26 at the bottom.
    body.lineTo(29, 29);
    body.lineTo(3, 29);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(11, 16, 10, 10));
}

// A key: bow with a hole, shank and two bits.
void password(QPainter& p)
{
    const QColor gold(210, 170, 40);
    p.setPen(QPen(gold.darker(160), 1.5));
    p.setBrush(gold);
    p.drawEllipse(QRectF(2, 10, 12, 12));
    p.drawRect(QRectF(13, 14, 17, 4));
    p.drawRect(QRectF(22, 18, 3, 5));
    p.drawRect(QRectF(27, 18, 3, 7));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(5, 14, 4, 4));
}

// A card index: the registry of installations.
void cardIndex(QPainter& p)
{
    p.setPen(QPen(QColor(70, 70, 90), 1.5));
    p.setBrush(QColor(250, 250, 240));
    // Two cards behind and one in front, drawn back to front so each covers the one before it.
    p.drawRect(QRectF(7, 3, 22, 18));
    p.drawRect(QRectF(4, 7, 22, 18));
    p.setBrush(QColor(60, 100, 200));
    p.drawRect(QRectF(2, 12, 28, 17));
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(7, 18), QPointF(25, 18));
    p.drawLine(QPointF(7, 23), QPointF(19, 23));
}

RegistryImages drawImages()
{
    // The braces follow the struct's field order: customer, telephone, password, then the window
    // icon.
    return {drawnPixmap(IconSize, customer), drawnPixmap(IconSize, telephone),
            drawnPixmap(IconSize, password), QIcon(drawnPixmap(IconSize, cardIndex))};
}

} // namespace

const RegistryImages& registryImages()
{
    // Initialised once, on the first call, and kept until the program ends.
    static const RegistryImages images = drawImages();
    return images;
}

} // namespace kvr
