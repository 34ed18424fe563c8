// The level bar of the wireless grid and of the status frame's GSM and battery levels.

#include "grid/progress_bar.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace kvr {
namespace {

TEST(ProgressBarText, IsTheCaptionABlankAndTheValueWithOneDecimal)
{
    EXPECT_EQ(progressBarText(QStringLiteral("Sufficiente %"), 33.3F),
              QStringLiteral("Sufficiente % 33.3"));
    EXPECT_EQ(progressBarText(QStringLiteral(" %"), 100.0F), QStringLiteral(" % 100.0"));
    EXPECT_EQ(progressBarText(QStringLiteral("%"), 175.0F), QStringLiteral("% 175.0"));
    EXPECT_EQ(progressBarText(QString(), 0.0F), QStringLiteral(" 0.0"));
}

// A bar over (10, 5, 122 x 20) on a white picture: its track is (11, 6, 120 x 18).
class ProgressBarTest : public ::testing::Test
{
protected:
    static constexpr int TrackLeft = 11;
    static constexpr int TrackRight = 130; // inclusive
    static constexpr int Row = 14;         // the track's middle row

    QImage draw(float value)
    {
        QImage image(150, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawProgressBar(painter, QRect(10, 5, 122, 20), QApplication::font(), QString(), value);
        return image;
    }

    static QColor at(const QImage& image, int x) { return image.pixelColor(x, Row); }

    const QColor track{235, 235, 235};
    const QColor fill{132, 193, 255};
};

TEST_F(ProgressBarTest, FillsTheTrackInProportionToTheValue)
{
    const QImage tenth = draw(10.0F); // 12 of 120 pixels
    EXPECT_EQ(at(tenth, TrackLeft + 2), fill);
    EXPECT_EQ(at(tenth, TrackLeft + 11), fill);
    EXPECT_EQ(at(tenth, TrackLeft + 12), track);
    EXPECT_EQ(at(tenth, TrackRight - 2), track);
    EXPECT_EQ(at(tenth, 10), Qt::white) << "the rectangle's own edge is left as it was";

    const QImage almost = draw(95.0F); // 114 pixels
    EXPECT_EQ(at(almost, TrackLeft + 113), fill);
    EXPECT_EQ(at(almost, TrackLeft + 114), track);
}

// A value beyond 100 per cent fills the bar, which ends with its track.
TEST_F(ProgressBarTest, AValueBeyondItsRangeNeverRunsPastTheTrack)
{
    const QImage beyond = draw(175.0F);
    EXPECT_EQ(at(beyond, TrackLeft + 2), fill);
    EXPECT_EQ(at(beyond, TrackRight), fill);
    for (int x = TrackRight + 1; x < beyond.width(); ++x)
        ASSERT_EQ(at(beyond, x), Qt::white) << "x " << x;

    const QImage below = draw(-20.0F);
    EXPECT_EQ(at(below, TrackLeft + 2), track);
    EXPECT_EQ(at(below, 10), Qt::white);
}

} // namespace
} // namespace kvr
