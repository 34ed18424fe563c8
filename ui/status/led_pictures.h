#pragma once

#include "led_style.h"

#include <QImage>
#include <QSize>

namespace kvr {

// The LED's lime lens is recoloured to show its state, and the silver background of a picture
// without border to the colour around it.
constexpr QRgb LensColour = 0xFF00FF00;
constexpr QRgb BackgroundColour = 0xFFC0C0C0;

QSize ledSize(TLEDStyle style);
// The picture of `style` with or without its bevel, 32 bits per pixel, at ledSize(style).
QImage ledPicture(TLEDStyle style, bool bordered);

} // namespace kvr
