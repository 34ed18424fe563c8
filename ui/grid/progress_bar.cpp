/*
 * Paints a percentage bar inside a cell: a rounded light track, a fill clamped to it with a
 * rounded left end and a squared right end, and text shrunk to the track's height and elided to
 * its width. The painter's state is saved and restored around the drawing.
 */
#include "progress_bar.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace kvr {

namespace {

const QColor BarTrackColour(235, 235, 235);
const QColor BarFillColour(132, 193, 255);
constexpr qreal BarCornerRadius = 1.5; // a 3 x 3 corner
constexpr int SquaredEndWidth = 3;

void drawTrackAndFill(QPainter& painter, const QRect& track, float value)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(BarTrackColour);
    painter.drawRoundedRect(QRectF(track), BarCornerRadius, BarCornerRadius);
    const float percent = std::clamp(value, 0.0F, 100.0F);
    // A 98-pixel track at 33.3 fills 32 pixels, 98 × 33.3 / 100 = 32.6 truncated; 150 is clamped
    // and fills all 98.
    const int filled = static_cast<int>(std::trunc(float(track.width()) * percent / 100.0F));
    if (filled <= 0)
        return;
    const int left = track.left();
    const int right = left + filled; // exclusive
    painter.setBrush(BarFillColour);
    painter.drawRoundedRect(QRectF(left, track.top(), filled, track.height()), BarCornerRadius,
                            BarCornerRadius);
    // Squares the fill's right end by painting over its rounded corners, only when the fill is
    // wider than 3 pixels; a 2-pixel fill stays rounded.
    if (left + SquaredEndWidth < right)
        painter.fillRect(
            QRect(right - SquaredEndWidth, track.top(), SquaredEndWidth, track.height()),
            BarFillColour);
}

// The largest copy of `font` whose lines are no taller than `height` pixels.
QFont fontOfHeight(const QFont& font, int height)
{
    QFont sized = font;
    // Starts at the track's height and shrinks one pixel at a time; it stops at 1 pixel even if
    // that is still too tall.
    int pixels = std::max(1, height);
    sized.setPixelSize(pixels);
    while (pixels > 1 && QFontMetrics(sized).height() > height)
        sized.setPixelSize(--pixels);
    return sized;
}

} // namespace

QString progressBarText(const QString& caption, float value)
{
    QString number = QString::number(double(value), 'f', 1);
    // Formatting always writes a point, replaced afterwards: 33.333 becomes "33.3", or "33,3"
    // where the system uses a comma.
    number.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
    return caption + QLatin1Char(' ') + number;
}

void DrawProgressBar(QPainter& painter, const QRect& rect, const QFont& font,
                     const QString& caption, float value)
{
    drawLevelBar(painter, rect, font, progressBarText(caption, value), value);
}

void drawLevelBar(QPainter& painter, const QRect& rect, const QFont& font, const QString& text,
                  float value)
{
    // One pixel in on each side: a 100 × 20 cell gets a 98 × 18 track.
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    painter.save();
    // Without antialiasing the fill's edges land on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawTrackAndFill(painter, inner, value);
    const QFont textFont = fontOfHeight(font, inner.height());
    painter.setFont(textFont);
    painter.setPen(QGuiApplication::palette().color(QPalette::Highlight));
    const QString shown = QFontMetrics(textFont).elidedText(text, Qt::ElideRight, inner.width());
    painter.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, shown);
    painter.restore();
}

} // namespace kvr
