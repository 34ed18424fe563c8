/*
 * Fills the 4-connected region of the seed's colour using an explicit stack, comparing only RGB so
 * that alpha is ignored. Every filled pixel takes the fill's RGB with the seed's alpha.
 */
#include "flood_fill.h"

#include <vector>

namespace kvr {

namespace {

constexpr QRgb RgbBits = 0x00FFFFFF;

bool sameRgb(QRgb a, QRgb b)
{
    return (a & RgbBits) == (b & RgbBits);
}

} // namespace

void floodFillSurface(QImage& image, QPoint seed, QRgb surface, QRgb fill)
{
    Q_ASSERT(image.depth() == 32);
    if (!image.rect().contains(seed) || !sameRgb(image.pixel(seed), surface))
        return;
    // Filling a colour with itself would find the same pixels again and again.
    if (sameRgb(surface, fill))
        return;
    const QRgb painted = (image.pixel(seed) & ~RgbBits) | (fill & RgbBits);
    std::vector<QPoint> pending{seed};
    while (!pending.empty()) {
        const QPoint point = pending.back();
        pending.pop_back();
        // A painted pixel no longer matches surface, so each pixel is filled once and the loop
        // ends.
        if (!image.rect().contains(point) || !sameRgb(image.pixel(point), surface))
            continue;
        image.setPixel(point, painted);
        pending.push_back(point + QPoint(1, 0));
        pending.push_back(point - QPoint(1, 0));
        pending.push_back(point + QPoint(0, 1));
        pending.push_back(point - QPoint(0, 1));
    }
}

} // namespace kvr
