/*
 * Checks that JpegPicture::decode reads the splash resource at its full size and returns a null
 * image for empty, random and truncated bytes.
 */
#include "startup/jpeg_picture.h"

#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

// Q_INIT_RESOURCE can't be used inside a namespace, so it is wrapped here at file scope; it
// registers the resources that ":/splash.jpg" is read from.
static void initUiResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace kvr {
namespace {

QByteArray splashBytes()
{
    initUiResources();
    QFile file(QStringLiteral(":/splash.jpg"));
    // A value-returning function can't use ASSERT; if the open fails, readAll yields empty bytes
    // and the tests fail on those.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(JpegPicture, DecodesOurSplashPictureAtItsSize)
{
    const QImage image = JpegPicture::decode(splashBytes());
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(445, 94));
    // A real picture, not a blank of the right size.
    EXPECT_NE(image.pixel(0, 0), image.pixel(222, 47));
}

TEST(JpegPicture, BrokenPicturesGiveNullImages)
{
    const QByteArray splash = splashBytes();
    QByteArray randomBytes(4096, '\0');
    // A fixed seed gives the same random bytes in every run.
    QRandomGenerator generator(7);
    for (char& byte : randomBytes)
        byte = static_cast<char>(generator.bounded(256));
    // Keeps the splash's first two bytes, the start marker, and follows them with random bytes.
    QByteArray randomAfterHeader = splash.left(2) + randomBytes;

    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"random bytes", randomBytes},
        {"random bytes after a start marker", randomAfterHeader},
        {"cut in the header", splash.left(100)},
        {"cut in the picture data", splash.left(splash.size() / 2)},
        {"last bytes missing", splash.left(splash.size() - 40)},
    };
    for (const auto& testCase : cases)
        EXPECT_TRUE(JpegPicture::decode(testCase.bytes).isNull()) << testCase.name;
}

} // namespace
} // namespace kvr
