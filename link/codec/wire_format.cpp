/*
 * Low-level helpers for the byte blocks exchanged with the panel, and for the texts the tables
 * keep for durations, times, dates and hex codes. Every block access goes through requireInside,
 * so an index outside the block throws CodecError instead of touching memory beyond it. Bit
 * numbers are checked against their BitGroup by requireBit. Words come in both byte orders. Bits
 * are numbered from 1 across a group's bytes. The texts use the locale's time and date separators.
 */
#include "wire_format.h"

#include "codec_error.h"

#include "protocol/frame_trace_lines.h"
#include "texts/locale_separators.h"

#include <algorithm>

namespace kvr {

namespace {

void requireInside(const QByteArray& block, int index, int width)
{
    // The sum is taken as qsizetype so that a large index cannot overflow int. For a negative
    // index the message names that index; otherwise it names the last byte needed, so index 35
    // with width 2 in a 36-byte block reports byte 36.
    if (index < 0 || qsizetype{index} + width > block.size())
        throw CodecError(QStringLiteral("Byte %1 lies outside the %2-byte block")
                             .arg(index < 0 ? index : qsizetype{index} + width - 1)
                             .arg(block.size()));
}

void requireBit(const BitGroup& group, int number)
{
    if (!group.holds(number))
        throw CodecError(QStringLiteral("Number %1 has no bit in a group of %2 bytes")
                             .arg(number)
                             .arg(group.bytes));
}

QString twoDigits(int number)
{
    // 7 becomes "07"; a number above 99 prints all its digits, which is why the date and time
    // texts cap theirs first.
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

int atMostTwoDigits(int number)
{
    return std::min(number, 99);
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    const QChar lower = c.toLower();
    // Lowering the character lets 'A' to 'F' count as hex digits as well.
    return isDigit(c) || (lower >= u'a' && lower <= u'f');
}

} // namespace

std::uint8_t readByte(const QByteArray& block, int index)
{
    requireInside(block, index, 1);
    return static_cast<std::uint8_t>(block[index]);
}

void writeByte(QByteArray& block, int index, std::uint8_t value)
{
    requireInside(block, index, 1);
    block[index] = static_cast<char>(value);
}

int readWordHighFirst(const QByteArray& block, int offset)
{
    requireInside(block, offset, 2);
    // Bytes 0x01 0x2C read as 1 * 256 + 44 = 300.
    return readByte(block, offset) * 256 + readByte(block, offset + 1);
}

void writeWordHighFirst(QByteArray& block, int offset, int value)
{
    requireInside(block, offset, 2);
    // Only bits 0 to 15 of value reach the block: 300 goes out as 0x01 then 0x2C.
    writeByte(block, offset, static_cast<std::uint8_t>(value >> 8));
    writeByte(block, offset + 1, static_cast<std::uint8_t>(value));
}

int readWordLowFirst(const QByteArray& block, int offset)
{
    requireInside(block, offset, 2);
    // Bytes 0x2C 0x01 read as 44 + 256 = 300, the reverse order of the high-first word.
    return readByte(block, offset) + 256 * readByte(block, offset + 1);
}

void writeWordLowFirst(QByteArray& block, int offset, int value)
{
    requireInside(block, offset, 2);
    writeByte(block, offset, static_cast<std::uint8_t>(value));
    writeByte(block, offset + 1, static_cast<std::uint8_t>(value >> 8));
}

int readNibble(std::uint8_t byte, Nibble half)
{
    // For 0xA7 the high half is 10 and the low half is 7.
    return half == Nibble::High ? byte >> 4 : byte & 0x0F;
}

std::uint8_t withNibble(std::uint8_t byte, Nibble half, int value)
{
    // The value is cut to four bits, so 17 stores 1, and the other half of the byte is kept.
    const int nibble = value & 0x0F;
    return half == Nibble::High ? static_cast<std::uint8_t>((byte & 0x0F) | (nibble << 4))
                                : static_cast<std::uint8_t>((byte & 0xF0) | nibble);
}

bool bitOf(std::uint8_t byte, int bit)
{
    return (byte >> bit) & 1;
}

std::uint8_t withBit(std::uint8_t byte, int bit, bool on)
{
    const auto mask = static_cast<std::uint8_t>(1 << bit);
    return on ? static_cast<std::uint8_t>(byte | mask) : static_cast<std::uint8_t>(byte & ~mask);
}

bool readBit(const QByteArray& block, const BitGroup& group, int number)
{
    requireBit(group, number);
    // Number 1 is bit 0 of the group's first byte, and number 9 is bit 0 of its second byte.
    return bitOf(readByte(block, group.offset + (number - 1) / 8), (number - 1) % 8);
}

void writeBit(QByteArray& block, const BitGroup& group, int number, bool on)
{
    requireBit(group, number);
    const int index = group.offset + (number - 1) / 8;
    // Reading the byte and writing it back with one bit changed keeps the byte's other seven bits.
    writeByte(block, index, withBit(readByte(block, index), (number - 1) % 8, on));
}

std::uint8_t signedTenthsByte(int value)
{
    // 125 gives 12 and -125 gives -12, which is stored as 0xF4.
    return static_cast<std::uint8_t>(value / 10); // C++ division truncates toward zero
}

int signedTenthsValue(std::uint8_t byte)
{
    // The byte is read as signed, so 0xF4 gives -12 * 10 = -120; results range from -1280 to 1270.
    return static_cast<std::int8_t>(byte) * 10;
}

QString durationText(int seconds)
{
    const QChar separator = GetTimeSeparator();
    // 3725 seconds gives 01, 02 and 05 joined by the time separator; the hours are not capped.
    return twoDigits(seconds / 3600) + separator + twoDigits(seconds % 3600 / 60) + separator +
           twoDigits(seconds % 60);
}

QString hourMinuteText(int hour, int minute)
{
    return twoDigits(atMostTwoDigits(hour)) + GetTimeSeparator() +
           twoDigits(atMostTwoDigits(minute));
}

QString dayMonthText(int day, int month)
{
    return twoDigits(atMostTwoDigits(day)) + GetDateSeparator() + twoDigits(atMostTwoDigits(month));
}

int twoDigitNumber(const QString& text, int position)
{
    const qsizetype first = position - 1;
    // Positions count from 1. A text too short for the two digits gives 0 instead of an error, so
    // a missing seconds part reads as 0.
    if (first < 0 || first + 2 > text.size())
        return 0;
    const QChar high = text.at(first);
    const QChar low = text.at(first + 1);
    if (!isDigit(high) || !isDigit(low))
        throw CodecError(QStringLiteral("'%1' is not a valid time or date").arg(text));
    return (high.unicode() - u'0') * 10 + (low.unicode() - u'0');
}

int durationSeconds(const QString& text)
{
    // The positions 1, 4 and 7 assume one-character separators: "01:02" gives 3600 + 120 + 0 =
    // 3720.
    return twoDigitNumber(text, 1) * 3600 + twoDigitNumber(text, 4) * 60 + twoDigitNumber(text, 7);
}

QString digitsAndPlus(const QByteArray& block, int offset, int width)
{
    // The whole span is checked once before the loop. Characters other than digits and '+' are
    // dropped, not reported.
    requireInside(block, offset, width);
    QString kept;
    for (int index = offset; index < offset + width; ++index) {
        const auto c = QChar::fromLatin1(static_cast<char>(readByte(block, index)));
        if (isDigit(c) || c == u'+')
            kept.append(c);
    }
    return kept;
}

QString hexCodeText(std::uint8_t byte)
{
    return TwoHexDigits(byte);
}

std::uint8_t hexCodeByte(const QString& text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 16);
    // An empty text fails ok and throws. The character check also requires every character of the
    // text to be a hex digit.
    if (!ok || !std::ranges::all_of(text, isHexDigit))
        throw CodecError(QStringLiteral("'%1' is not a hexadecimal code").arg(text));
    return static_cast<std::uint8_t>(value);
}

} // namespace kvr
