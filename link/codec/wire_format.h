#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace kvr {

// How values travel in the blocks of the configuration parts. Every access is checked: a byte
// outside the block raises CodecError instead of reading or writing past it.

// One byte of a block.
std::uint8_t readByte(const QByteArray& block, int index);
void writeByte(QByteArray& block, int index, std::uint8_t value);

// 16-bit words: message word numbers high byte first, durations and Contact ID codes low byte
// first. Writing keeps the low 16 bits of `value`.
int readWordHighFirst(const QByteArray& block, int offset);
void writeWordHighFirst(QByteArray& block, int offset, int value);
int readWordLowFirst(const QByteArray& block, int offset);
void writeWordLowFirst(QByteArray& block, int offset, int value);

// Half bytes: two keypads or key sockets share one byte, the odd one in the high half.
enum class Nibble
{
    Low,  // bits 0-3
    High, // bits 4-7
};
int readNibble(std::uint8_t byte, Nibble half);
std::uint8_t withNibble(std::uint8_t byte, Nibble half, int value); // the low 4 bits of value

// Bit `bit` (0 the least significant) of a byte.
bool bitOf(std::uint8_t byte, int bit);
std::uint8_t withBit(std::uint8_t byte, int bit, bool on);

// A group of bytes with one bit per numbered member, placed by the member's number (its `_ID`):
// member n (from 1) is bit (n - 1) mod 8 of byte offset + (n - 1) div 8.
struct BitGroup
{
    int offset;
    int bytes;
    bool holds(int number) const { return number >= 1 && number <= bytes * 8; }
};
// Both raise CodecError for a number the group has no bit for; see BitGroup::holds.
bool readBit(const QByteArray& block, const BitGroup& group, int number);
void writeBit(QByteArray& block, const BitGroup& group, int number, bool on);

// Values sent in tens as a signed byte: the value divided by 10, truncated toward zero, low 8
// bits; read back as the signed byte times 10.
std::uint8_t signedTenthsByte(int value);
int signedTenthsValue(std::uint8_t byte);

// Time and date texts, with the system's separators: a duration in seconds as hh:mm:ss, a time
// as hh:mm, a day and month as dd/mm, every number with at least two digits.
QString durationText(int seconds);
// A time and a date keep their five characters: a number of 100 or more, which only a wrong
// byte gives, becomes 99, for the field's rule to bring within its range.
QString hourMinuteText(int hour, int minute);
QString dayMonthText(int day, int month);
// The number written in characters `position` and `position` + 1 (from 1) of a time or date
// text, whatever stands between the numbers; 0 when the text is too short to hold both
// characters. Raises CodecError when they are not a decimal number.
int twoDigitNumber(const QString& text, int position);
// The seconds of a hh:mm:ss text, read with twoDigitNumber at characters 1, 4 and 7.
int durationSeconds(const QString& text);

// The characters of `width` bytes at `offset` that are digits or "+", in order; every other
// byte, zero bytes included, is dropped.
QString digitsAndPlus(const QByteArray& block, int offset, int width);

// Two-digit hexadecimal codes: a byte read back as two upper-case digits, and the low 8 bits of a
// text of hexadecimal digits. Raises CodecError for an empty text or one that is not hexadecimal.
QString hexCodeText(std::uint8_t byte);
std::uint8_t hexCodeByte(const QString& text);

} // namespace kvr
