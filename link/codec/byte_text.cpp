/*
 * Converts between texts and fixed-width byte slots padded with zero bytes, one character per
 * byte, including the 16-byte name slots set four to a block.
 */
#include "byte_text.h"

#include <algorithm>

namespace kvr {

QString textUpToZero(const QByteArray& bytes, int offset, int width)
{
    // Clamping both ends keeps the slice inside the array: an offset past the end or a negative
    // width gives an empty slot and so an empty text.
    const qsizetype begin = std::clamp<qsizetype>(offset, 0, bytes.size());
    const qsizetype end = std::clamp<qsizetype>(qsizetype{offset} + width, begin, bytes.size());
    const QByteArray slot = bytes.mid(begin, end - begin);
    const qsizetype zero = slot.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? slot : slot.left(zero));
}

QByteArray fixedSlot(const QString& text, int width)
{
    QByteArray slot = text.left(width).toLatin1();
    slot.append(width - slot.size(), '\0');
    return slot;
}

void putNameInSlot(QByteArray& block, int place, const QString& name)
{
    block.replace(NameSlotBytes * place, NameSlotBytes, fixedSlot(name, NameSlotBytes));
}

QString nameInSlot(const QByteArray& gathered, int row)
{
    // Rows count from 1, so row 1 reads bytes 0 to 15 and row 5 reads from byte 64.
    return textUpToZero(gathered, NameSlotBytes * (row - 1), NameSlotBytes);
}

} // namespace kvr
