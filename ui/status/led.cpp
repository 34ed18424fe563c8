/*
 * Draws a two-state LED widget from a shape picture whose lens, and without a border its
 * background, is flood-filled with the chosen colours. BuildBitmaps makes a lit and a dark version
 * whenever colour, border or style changes, and paintEvent draws the one shown_ names. ApplyValue
 * and setBlink choose what shows; blinking runs on a timer that exists only while a lit LED
 * blinks.
 */
#include "led.h"

#include "faded_when_disabled.h"
#include "flood_fill.h"
#include "led_pictures.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

namespace kvr {

namespace {

constexpr int CreatedLedSize = 16;

void recolourArea(QImage& bitmap, QPoint seed, QRgb area, const QColor& colour)
{
    floodFillSurface(bitmap, seed, area, colour.rgb());
}

} // namespace

ThhALed::ThhALed(QWidget* parent)
    : QWidget(parent), trueColor_(Qt::green), falseColor_(0xC0, 0xC0, 0xC0),
      borderColor_(QApplication::palette().color(QPalette::Button))
{
    resize(CreatedLedSize, CreatedLedSize);
    BuildBitmaps();
}

ThhALed::~ThhALed()
{
    StopBlink();
    FreeBitmaps();
}

void ThhALed::BuildBitmaps()
{
    FreeBitmaps();
    // The resize must come before the centre is taken, since the seed comes from the new size; for
    // example, a vertical 16 × 22 LED is seeded at (8, 11).
    resize(ledSize(style_));
    onBitmap_ = ledPicture(style_, bordered_);
    offBitmap_ = onBitmap_;
    const QPoint centre(width() / 2, height() / 2);
    recolourArea(onBitmap_, centre, LensColour, trueColor_);
    recolourArea(offBitmap_, centre, LensColour, falseColor_);
    // A bordered picture keeps its own background. In a borderless one, the silver area reached
    // from the corner (0, 0) takes borderColor_.
    if (!bordered_) {
        recolourArea(onBitmap_, QPoint(0, 0), BackgroundColour, borderColor_);
        recolourArea(offBitmap_, QPoint(0, 0), BackgroundColour, borderColor_);
    }
}

void ThhALed::FreeBitmaps()
{
    onBitmap_ = QImage();
    offBitmap_ = QImage();
}

void ThhALed::paintEvent(QPaintEvent*)
{
    // The picture is stretched to rect(), so an LED given a grid cell's geometry fills that cell.
    const QImage& bitmap = shown_ == OnImage ? onBitmap_ : offBitmap_;
    QPainter painter(this);
    fadeWhenDisabled(painter, *this);
    painter.drawImage(rect(), bitmap);
}

// The new picture is drawn at once, not when the event loop next comes round.
void ThhALed::drawNow(ShownImage image)
{
    shown_ = image;
    repaint();
}

void ThhALed::DrawOn()
{
    drawNow(OnImage);
}

void ThhALed::DrawOff()
{
    drawNow(OffImage);
}

void ThhALed::StartBlink()
{
    // An LED that is already blinking keeps its timer and phase.
    if (blinkTimer_)
        return;
    // Starting from the lit picture makes the first tick, one interval later, show the dark one.
    shown_ = OnImage;
    // The timer has no parent. The unique_ptr owns it, and StopBlink's reset deletes it, which
    // ends its ticks.
    blinkTimer_ = std::make_unique<QTimer>();
    blinkTimer_->setInterval(interval_);
    connect(blinkTimer_.get(), &QTimer::timeout, this, &ThhALed::BlinkTick);
    blinkTimer_->start();
}

void ThhALed::StopBlink()
{
    blinkTimer_.reset();
}

void ThhALed::BlinkTick()
{
    drawNow(shown_ == OnImage ? OffImage : OnImage);
    emit OnTimer(this);
}

void ThhALed::ApplyValue(bool value)
{
    // Setting the same value again does nothing, so a refresh with unchanged values neither
    // repaints nor restarts a blink.
    if (value == value_)
        return;
    value_ = value;
    if (value_) {
        DrawOn();
        if (blink_)
            StartBlink();
    } else {
        // Removing the timer means no later tick can bring back the lit picture.
        StopBlink();
        DrawOff();
    }
}

void ThhALed::setBlink(bool blink)
{
    if (blink == blink_)
        return;
    // The current value's picture is redrawn before switching, so turning blink off mid-cycle
    // shows a lit LED lit, not held on its dark phase.
    if (value_)
        DrawOn();
    else
        DrawOff();
    blink_ = blink;
    if (blink_ && value_)
        StartBlink();
    else
        StopBlink();
}

// A new colour rebuilds both pictures; a blinking LED stops while they are rebuilt and then
// blinks again from its lit picture.
void ThhALed::changeColour(QColor& colour, const QColor& wanted)
{
    if (colour == wanted)
        return;
    const bool blinking = blink_;
    if (blinking)
        setBlink(false);
    colour = wanted;
    BuildBitmaps();
    setBlink(blinking);
    // When the LED was not blinking, setBlink(blinking) returns without drawing, so this repaint
    // is what shows the rebuilt pictures.
    repaint();
}

void ThhALed::setTrueColor(const QColor& colour)
{
    changeColour(trueColor_, colour);
}

void ThhALed::setFalseColor(const QColor& colour)
{
    changeColour(falseColor_, colour);
}

void ThhALed::setBorderColor(const QColor& colour)
{
    changeColour(borderColor_, colour);
}

void ThhALed::setBordered(bool bordered)
{
    if (bordered == bordered_)
        return;
    bordered_ = bordered;
    BuildBitmaps();
    repaint();
}

void ThhALed::setLEDStyle(TLEDStyle style)
{
    if (style == style_)
        return;
    style_ = style;
    BuildBitmaps();
    repaint();
}

void ThhALed::setInterval(int milliseconds)
{
    interval_ = milliseconds;
    if (blinkTimer_)
        blinkTimer_->setInterval(interval_);
}

void ThhALed::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    emit OnMouseEnter(this);
}

void ThhALed::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit OnMouseLeave(this);
}

} // namespace kvr
