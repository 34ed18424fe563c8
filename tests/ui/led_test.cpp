// The two-state LED: its pictures, the recolouring of lens and background, and its setters.

#include "status/flood_fill.h"
#include "status/led.h"
#include "status/led_pictures.h"

#include <QEnterEvent>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace kvr {
namespace {

// Opaque ARGB values, comparable directly with QImage::pixel.
constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Silver = 0xFFC0C0C0;

// Integer halves give pixel (8, 8) on a 16 by 16 picture.
QRgb centreOf(const QImage& image)
{
    return image.pixel(image.width() / 2, image.height() / 2);
}

int countOf(const QImage& image, QRgb colour)
{
    int count = 0;
    // Each match adds 1, since the comparison's bool converts to 0 or 1.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

// ---- pictures and flood fill ----------------------------------------------------------------

struct StyleCase
{
    TLEDStyle style;
    QSize size;
};

// Each LED style with the widget and picture size it must have.
constexpr StyleCase AllStyles[] = {
    {TLEDStyle::LEDSmall, {16, 16}},    {TLEDStyle::LEDLarge, {22, 22}},
    {TLEDStyle::LEDSqSmall, {16, 16}},  {TLEDStyle::LEDSqLarge, {22, 22}},
    {TLEDStyle::LEDVertical, {16, 22}}, {TLEDStyle::LEDHorizontal, {22, 16}},
};

// Every picture has its style's size, a lime lens through its centre with a white highlight,
// black and grey rims; with a border a white and grey bevel, without one a silver corner.
TEST(LedPictures, EachStyleHasItsSizeLensAndEdge)
{
    for (const StyleCase& style : AllStyles) {
        EXPECT_EQ(ledSize(style.style), style.size);
        for (const bool bordered : {true, false}) {
            const QImage picture = ledPicture(style.style, bordered);
            SCOPED_TRACE(testing::Message() << int(style.style) << (bordered ? " bordered" : ""));
            ASSERT_EQ(picture.size(), style.size);
            EXPECT_EQ(centreOf(picture), LensColour);
            // The bound w + h - 2, which is 30 on a 16 by 16 picture, stands for the bevel's white
            // share, so only a highlight beyond the bevel passes.
            EXPECT_GT(countOf(picture, White),
                      bordered ? picture.width() + picture.height() - 2 : 0)
                << "the highlight besides the bevel";
            EXPECT_GT(countOf(picture, Black), 0);
            if (bordered) {
                EXPECT_EQ(picture.pixel(0, 0), White);
                EXPECT_EQ(picture.pixel(picture.width() - 1, picture.height() - 1), 0xFF808080);
            } else {
                EXPECT_EQ(picture.pixel(0, 0), BackgroundColour);
            }
        }
    }
}

TEST(FloodFill, PaintsOnlyTheAreaConnectedToTheSeed)
{
    // Two silver areas parted by a black column.
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(Silver);
    for (int y = 0; y < 3; ++y)
        image.setPixel(2, y, Black);

    // Seeding at (0, 1) must reach (0, 0) and (1, 2) and stop at the black column.
    floodFillSurface(image, {0, 1}, Silver, Red);
    EXPECT_EQ(image.pixel(0, 0), Red);
    EXPECT_EQ(image.pixel(1, 2), Red);
    EXPECT_EQ(image.pixel(2, 1), Black);
    EXPECT_EQ(image.pixel(4, 1), Silver) << "beyond the black column";

    const QImage before = image;
    // The three calls below are cases that must leave the image unchanged: a seed on black, a seed
    // at x 7 beyond the width of 5, and a replacement colour equal to the target.
    floodFillSurface(image, {2, 1}, Silver, Blue);
    EXPECT_EQ(image, before) << "a seed of another colour fills nothing";
    floodFillSurface(image, {7, 1}, Silver, Blue);
    EXPECT_EQ(image, before) << "a seed outside the image fills nothing";
    floodFillSurface(image, {4, 1}, Silver, Silver);
    EXPECT_EQ(image, before) << "a colour filled with itself stays";
}

// ---- the LED --------------------------------------------------------------------------------

// Counts the times the LED is drawn.
class PaintCounter : public QObject
{
public:
    // Returns false so that every paint still reaches the LED while it is counted.
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};

class LedTest : public ::testing::Test
{
protected:
    // The filter is installed before show, so the first paints are caught. The count is then
    // reset, so each test counts only its own paints.
    LedTest()
    {
        led.installEventFilter(&counter);
        led.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&led));
        counter.paints = 0;
    }

    // The blink timer's next tick, at once.
    void tick()
    {
        // Setting a 1 ms interval makes the next tick come at once, and the spy waits up to 2 s
        // for OnTimer. The interval stays 1 afterwards, which a later test checks.
        QSignalSpy ticked(&led, &ThhALed::OnTimer);
        led.setInterval(1);
        ASSERT_TRUE(ticked.wait(2000));
    }

    ThhALed led;
    PaintCounter counter;
};

TEST_F(LedTest, StartsDarkWithItsDefaults)
{
    EXPECT_EQ(led.size(), QSize(16, 16));
    EXPECT_FALSE(led.Value());
    EXPECT_TRUE(led.Blink());
    EXPECT_TRUE(led.Bordered());
    EXPECT_EQ(led.Interval(), 1000);
    EXPECT_EQ(led.LEDStyle(), TLEDStyle::LEDSmall);
    EXPECT_EQ(led.TrueColor(), QColor(0, 255, 0));
    EXPECT_EQ(led.FalseColor(), QColor(192, 192, 192));
    EXPECT_EQ(led.shownImage(), ThhALed::OffImage);
    EXPECT_EQ(led.blinkTimer(), nullptr);
    EXPECT_EQ(centreOf(led.offBitmap()), Silver);
    // The default lit colour, QColor(0, 255, 0), is the lens colour, so the lit bitmap equals the
    // plain picture.
    EXPECT_EQ(led.onBitmap(), ledPicture(TLEDStyle::LEDSmall, true))
        << "a lime lit colour leaves the lens as drawn";
}

TEST_F(LedTest, SettingTheValueItHasDrawsAndStartsNothing)
{
    // Applying the value the LED already has neither paints nor starts a timer. With blink off,
    // lighting paints but still creates no timer.
    led.ApplyValue(false);
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(led.blinkTimer(), nullptr);

    led.setBlink(false);
    led.ApplyValue(true);
    const int paints = counter.paints;
    EXPECT_GT(paints, 0) << "lighting draws at once";
    led.ApplyValue(true);
    EXPECT_EQ(counter.paints, paints);
    EXPECT_EQ(led.blinkTimer(), nullptr);
}

TEST_F(LedTest, ALitBlinkingLedHasOneTimerAndItsFirstTickShowsTheDarkImage)
{
    // A lit, blinking LED owns one timer at its 1000 ms interval. The first tick shows the dark
    // image and keeps the same timer, and going dark removes it.
    led.ApplyValue(true);
    const QTimer* timer = led.blinkTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_EQ(led.shownImage(), ThhALed::OnImage);

    tick();
    EXPECT_EQ(led.shownImage(), ThhALed::OffImage);
    EXPECT_EQ(led.blinkTimer(), timer) << "ticks keep the one timer";

    led.ApplyValue(false);
    EXPECT_EQ(led.blinkTimer(), nullptr);
    EXPECT_EQ(led.shownImage(), ThhALed::OffImage);
}

TEST_F(LedTest, StoppingTheBlinkShowsTheLitImage)
{
    led.ApplyValue(true);
    tick();
    ASSERT_EQ(led.shownImage(), ThhALed::OffImage);
    // Turning the blink off during the dark phase removes the timer and shows the lit image.
    led.setBlink(false);
    EXPECT_EQ(led.shownImage(), ThhALed::OnImage);
    EXPECT_EQ(led.blinkTimer(), nullptr);
}

TEST_F(LedTest, ANewLitColourOfABlinkingLedRebuildsItAndBlinksAgainFromItsLitImage)
{
    led.ApplyValue(true);
    tick();
    ASSERT_EQ(led.shownImage(), ThhALed::OffImage);
    counter.paints = 0;

    // A new lit colour rebuilds only the lit bitmap. The LED keeps blinking with a timer at the 1
    // ms interval tick left, starts again from its lit image and repaints. Setting the same colour
    // again paints nothing.
    led.setTrueColor(QColor(Red));
    EXPECT_EQ(centreOf(led.onBitmap()), Red);
    EXPECT_EQ(centreOf(led.offBitmap()), Silver);
    EXPECT_TRUE(led.Blink());
    ASSERT_NE(led.blinkTimer(), nullptr);
    EXPECT_EQ(led.blinkTimer()->interval(), 1) << "the interval set for the tick";
    EXPECT_EQ(led.shownImage(), ThhALed::OnImage);
    EXPECT_GT(counter.paints, 0);

    counter.paints = 0;
    led.setTrueColor(QColor(Red));
    EXPECT_EQ(counter.paints, 0) << "the same colour changes nothing";
}

TEST_F(LedTest, TheLensTakesTheColourOfTheStateAndKeepsItsRimsAndHighlight)
{
    led.setFalseColor(QColor(Blue));
    const QImage drawn = ledPicture(TLEDStyle::LEDSmall, true);
    const QImage dark = led.offBitmap();
    // Every lens pixel takes the dark colour, while the white and black counts match the drawn
    // picture, so only lens pixels are recoloured.
    EXPECT_EQ(countOf(dark, Blue), countOf(drawn, LensColour));
    EXPECT_EQ(countOf(dark, White), countOf(drawn, White));
    EXPECT_EQ(countOf(dark, Black), countOf(drawn, Black));
}

TEST_F(LedTest, OnlyALedWithoutBorderShowsTheBorderColourAroundItsLens)
{
    led.setBorderColor(QColor(Blue));
    // With a border, the border colour appears nowhere and the corner stays the white bevel.
    EXPECT_EQ(countOf(led.offBitmap(), Blue), 0) << "the bevel is never recoloured";
    EXPECT_EQ(led.offBitmap().pixel(0, 0), White);

    // Without a border, every background pixel takes the border colour in both the lit and the
    // dark bitmap.
    led.setBordered(false);
    const QImage drawn = ledPicture(TLEDStyle::LEDSmall, false);
    EXPECT_EQ(led.offBitmap().pixel(0, 0), Blue);
    EXPECT_EQ(countOf(led.offBitmap(), Blue), countOf(drawn, BackgroundColour));
    EXPECT_EQ(countOf(led.onBitmap(), Blue), countOf(drawn, BackgroundColour));
}

TEST_F(LedTest, AStyleSetsTheSizeAndItsPicture)
{
    for (const StyleCase& style : AllStyles) {
        // Each style resizes both the widget and its bitmap.
        led.setLEDStyle(style.style);
        EXPECT_EQ(led.size(), style.size);
        EXPECT_EQ(led.offBitmap().size(), style.size);
    }
}

TEST_F(LedTest, TheMouseEnteringAndLeavingIsReported)
{
    QSignalSpy entered(&led, &ThhALed::OnMouseEnter);
    QSignalSpy left(&led, &ThhALed::OnMouseLeave);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QEvent leave(QEvent::Leave);
    // Sending one enter event and one leave event must emit each signal exactly once.
    QCoreApplication::sendEvent(&led, &enter);
    QCoreApplication::sendEvent(&led, &leave);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
}

// A disabled LED still shows its state, faded into what lies behind it.
TEST_F(LedTest, ADisabledLedIsDrawnFaded)
{
    led.setTrueColor(Qt::red);
    led.ApplyValue(true);
    // A grab of the enabled, lit LED shows pure red at its centre. Once disabled, the centre is no
    // longer pure red, but red still outweighs green.
    const QRgb live = centreOf(led.grab().toImage());
    EXPECT_EQ(live, Red);
    led.setEnabled(false);
    const QRgb faded = centreOf(led.grab().toImage());
    EXPECT_NE(faded, Red);
    EXPECT_GT(qRed(faded), qGreen(faded)) << "still reddish";
}

} // namespace
} // namespace kvr
