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

// Names (users, radio devices, vocabulary words) travel in slots of 16 bytes, four to a block:
// the name of row 4b + j + 1 in slot j of block b.
constexpr int NameSlotBytes = 16;
constexpr int NameSlotsPerBlock = 4;

// Puts `name` in slot `place` (0 to 3) of a block.
void putNameInSlot(QByteArray& block, int place, const QString& name);
// The name of row `row` (from 1) in the part's gathered blocks.
QString nameInSlot(const QByteArray& gathered, int row);

} // namespace kvr
