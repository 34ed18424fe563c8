#pragma once

#include "led_style.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <memory>

class QTimer;

namespace kvr {

// A two-state indicator: one of two pictures whose lime lens is recoloured at run time, lit
// with `TrueColor` and dark with `FalseColor`; a lit LED can blink.
class ThhALed : public QWidget
{
    Q_OBJECT

public:
    // The picture Paint draws.
    enum ShownImage : quint8
    {
        OnImage = 0,
        OffImage = 1,
    };

    explicit ThhALed(QWidget* parent = nullptr);
    ~ThhALed() override;

    bool Value() const { return value_; }
    // Lights (true) or darkens the LED; the one operation the panel link uses.
    void ApplyValue(bool value);
    bool Blink() const { return blink_; }
    void setBlink(bool blink);
    QColor TrueColor() const { return trueColor_; }
    void setTrueColor(const QColor& colour);
    QColor FalseColor() const { return falseColor_; }
    void setFalseColor(const QColor& colour);
    QColor BorderColor() const { return borderColor_; }
    void setBorderColor(const QColor& colour);
    bool Bordered() const { return bordered_; }
    void setBordered(bool bordered);
    TLEDStyle LEDStyle() const { return style_; }
    void setLEDStyle(TLEDStyle style);
    int Interval() const { return interval_; }
    void setInterval(int milliseconds);

    ShownImage shownImage() const { return shown_; }
    const QImage& onBitmap() const { return onBitmap_; }
    const QImage& offBitmap() const { return offBitmap_; }
    // The blink timer, which exists only while a lit LED blinks; none otherwise.
    const QTimer* blinkTimer() const { return blinkTimer_.get(); }

signals:
    void OnTimer(kvr::ThhALed* sender); // on every blink tick
    void OnMouseEnter(kvr::ThhALed* sender);
    void OnMouseLeave(kvr::ThhALed* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void BuildBitmaps();
    void FreeBitmaps();
    void DrawOn();
    void DrawOff();
    void drawNow(ShownImage image);
    void StartBlink();
    void StopBlink();
    void BlinkTick();
    void changeColour(QColor& colour, const QColor& wanted);

    QImage onBitmap_;
    QImage offBitmap_;
    std::unique_ptr<QTimer> blinkTimer_;
    QColor trueColor_;
    QColor falseColor_;
    QColor borderColor_;
    bool bordered_ = true;
    bool blink_ = true;
    TLEDStyle style_ = TLEDStyle::LEDSmall;
    int interval_ = 1000;
    bool value_ = false;
    ShownImage shown_ = OffImage;
};

} // namespace kvr
