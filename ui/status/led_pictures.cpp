#include "led_pictures.h"

#include <QString>

#include <array>
#include <iterator>

// The pictures live in this static library's resources, which the linker keeps only when they
// are initialised by name, outside any namespace.
static void initLedResources()
{
    Q_INIT_RESOURCE(leds);
}

namespace kvr {

namespace {

struct StyleDef
{
    int width;
    int height;
    const char* name; // of the picture, after "B" (bordered) or "N"
};

// In the order of TLEDStyle.
constexpr StyleDef Styles[] = {
    {16, 16, "SM"},   {22, 22, "LG"}, {16, 16, "SQSM"},
    {22, 22, "SQLG"}, {16, 22, "VT"}, {22, 16, "HZ"},
};

const StyleDef& styleDef(TLEDStyle style)
{
    return Styles[static_cast<int>(style)];
}

} // namespace

QSize ledSize(TLEDStyle style)
{
    return {styleDef(style).width, styleDef(style).height};
}

// Each picture is read once: the status frame builds hundreds of LEDs, each several times.
QImage ledPicture(TLEDStyle style, bool bordered)
{
    static std::array<QImage, 2 * std::size(Styles)> read;
    QImage& picture = read.at(2 * std::size_t(style) + (bordered ? 1 : 0));
    if (picture.isNull()) {
        initLedResources();
        const QString path = QStringLiteral(":/leds/") + QLatin1Char(bordered ? 'B' : 'N') +
                             QLatin1String(styleDef(style).name);
        picture = QImage(path, "XPM").convertToFormat(QImage::Format_RGB32);
        Q_ASSERT(!picture.isNull());
    }
    return picture;
}

} // namespace kvr
