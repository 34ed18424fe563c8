#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace kvr {

// LAN addresses: texts in dotted form in the tables, four bytes on the wire, the most
// significant (the first number) first.

// The 32-bit value of four octets, the first the most significant.
std::uint32_t MakeIPv4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);

// The value of a dotted address text; 0 for the empty text. The text is cut into parts at blanks
// (characters 1 to 32, which are dropped) and at "."; a "." ending the text adds an empty last
// part, a "." followed only by blanks does not. Fewer or more than four parts raise CodecError
// "Invalid IP4 Address string"; an empty part, or one above 255, counts as 0; a part that is not
// a decimal number raises CodecError.
std::uint32_t StrToIPv4(const QString& text);

// StrToIPv4 for a text that must hold a whole address before it is sent: cut the same way into
// exactly four parts, each a decimal number from 0 to 255; the empty text, an address never
// set, is 0. Raises CodecError for anything else, where StrToIPv4 would send an empty part or
// one above 255 as 0.
std::uint32_t checkedIPv4(const QString& text);

// The four bytes at `offset` as decimal numbers joined by ".".
QString ipv4Text(const QByteArray& block, int offset);
// `address` as four bytes at `offset`, most significant first.
void writeIPv4(QByteArray& block, int offset, std::uint32_t address);

} // namespace kvr
