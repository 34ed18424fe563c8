#pragma once

#include <QByteArray>
#include <QImage>

namespace kvr::JpegPicture {

// Decodes a whole JPEG picture held in memory. Anything that is not one (foreign bytes, a cut-off
// or damaged file, a colour space without an RGB form) gives a null image.
QImage decode(const QByteArray& jpeg);

} // namespace kvr::JpegPicture
