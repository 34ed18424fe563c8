#pragma once

#include <QByteArray>
#include <QString>

namespace kvr {

// Texts travel one character per byte in fixed slots padded with zero bytes.

// The characters of the `width` bytes at `offset`, up to the first zero byte. Bytes past the
// end of `bytes` count as zero.
QString textUpToZero(const QByteArray& bytes, int offset, int width);

// `text` in a slot of `width` bytes: its first characters, then zero bytes.
QByteArray fixedSlot(const QString& text, int width);

} // namespace kvr
