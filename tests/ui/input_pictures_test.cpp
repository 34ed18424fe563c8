#include "texts/lookup_lists.h"

#include <QImage>
#include <QList>

#include <gtest/gtest.h>

static void initUiResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace kvr {
namespace {

QImage inputPicture(qsizetype balanceIndex)
{
    initUiResources();
    return QImage(QStringLiteral(":/inputs/B%1.png").arg(balanceIndex));
}

bool isBlank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// The inputs page shows one connection picture per balancing type, by the type's position in the
// list; every one must load, opaque, at the size the page's picture area is laid out for.
TEST(InputPictures, EveryBalancingTypeHasAnOpaquePictureOfItsSize)
{
    const QStringList& types = lookupLists().BalanceTexts16;
    ASSERT_EQ(types.size(), 16);
    for (qsizetype i = 0; i < types.size(); ++i) {
        SCOPED_TRACE(types[i].toStdString());
        const QImage picture = inputPicture(i);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(712, 235));
        EXPECT_FALSE(picture.hasAlphaChannel());
        EXPECT_EQ(picture.depth(), 32); // 24-bit colour, kept by QImage one pixel a word
    }
    EXPECT_TRUE(inputPicture(types.size()).isNull());
}

// "Non Configurato" shows a blank picture; every other type a drawing of its own.
TEST(InputPictures, OnlyTheUnconfiguredTypeIsBlankAndNoTwoDrawingsAreAlike)
{
    QList<QImage> pictures;
    for (qsizetype i = 0; i < lookupLists().BalanceTexts16.size(); ++i)
        pictures.append(inputPicture(i));
    EXPECT_TRUE(isBlank(pictures[0]));
    for (qsizetype i = 1; i < pictures.size(); ++i) {
        EXPECT_FALSE(isBlank(pictures[i])) << "B" << i;
        for (qsizetype j = 1; j < i; ++j)
            EXPECT_NE(pictures[i], pictures[j]) << "B" << i << " and B" << j;
    }
}

} // namespace
} // namespace kvr
