#pragma once

#include <QImage>
#include <QPoint>

namespace kvr {

// Paints `fill` over the area of `surface` colour 4-connected to `seed`, as a surface-mode flood
// fill does: nothing when the seed lies outside the image or on another colour. Colours are
// compared without their alpha; the image must be 32 bits per pixel.
void floodFillSurface(QImage& image, QPoint seed, QRgb surface, QRgb fill);

} // namespace kvr
