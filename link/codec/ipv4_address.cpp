/*
 * Converts LAN addresses between dotted texts and four block bytes. StrToIPv4 cuts a text into
 * parts and turns each part into an octet. checkedIPv4 first refuses what StrToIPv4 would send as
 * 0. writeIPv4 and ipv4Text move the value into and out of a block.
 */
#include "ipv4_address.h"

#include "codec_error.h"
#include "wire_format.h"

#include <QStringList>

#include <algorithm>

namespace kvr {

namespace {

constexpr int Octets = 4;

bool isBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

// The parts of a dotted text, cut as StrToIPv4 describes.
QStringList dottedParts(const QString& text)
{
    QStringList parts;
    const qsizetype end = text.size();
    qsizetype at = 0;
    const auto skipBlanks = [&] {
        while (at < end && isBlank(text.at(at)))
            ++at;
    };
    skipBlanks();
    while (at < end) {
        const qsizetype first = at;
        while (at < end && !isBlank(text.at(at)) && text.at(at) != u'.')
            ++at;
        parts.append(text.mid(first, at - first));
        skipBlanks();
        // A "." is consumed along with the blanks after it. Only a "." that is the very last
        // character adds an empty part, so "1.2.3." gives four parts and "1.2.3. " gives three.
        if (at < end && text.at(at) == u'.') {
            const bool lastCharacter = at == end - 1;
            ++at;
            skipBlanks();
            if (lastCharacter)
                parts.append(QString());
        }
    }
    return parts;
}

bool isDecimal(const QString& part)
{
    return std::ranges::all_of(part, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A decimal number from 0 to 255, leading zeros allowed.
bool isOctetNumber(const QString& part)
{
    bool fits = false;
    // fits catches numbers too large for toUInt, so "007" passes and "99999999999" fails.
    return !part.isEmpty() && isDecimal(part) && part.toUInt(&fits) <= 255 && fits;
}

std::uint8_t octetOf(const QString& part)
{
    if (part.isEmpty())
        return 0;
    if (!isDecimal(part))
        throw CodecError(QStringLiteral("'%1' is not a valid integer value").arg(part));
    bool fits = false;
    const uint value = part.toUInt(&fits);
    // A part that overflows or exceeds 255, such as "300", becomes 0 rather than an error.
    return fits && value <= 255 ? static_cast<std::uint8_t>(value) : 0;
}

} // namespace

std::uint32_t MakeIPv4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d)
{
    // For 192, 168, 1 and 10 this gives 0xC0A8010A.
    return std::uint32_t{a} << 24 | std::uint32_t{b} << 16 | std::uint32_t{c} << 8 | d;
}

std::uint32_t StrToIPv4(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QStringList parts = dottedParts(text);
    if (parts.size() != Octets)
        throw CodecError(QStringLiteral("Invalid IP4 Address string"));
    return MakeIPv4(octetOf(parts[0]), octetOf(parts[1]), octetOf(parts[2]), octetOf(parts[3]));
}

std::uint32_t checkedIPv4(const QString& text)
{
    // A wrong count of parts is StrToIPv4's own refusal; what it would send as 0 is refused here.
    const QStringList parts = dottedParts(text);
    // With a wrong count of parts, or the empty text, which has no parts, these checks are skipped
    // and StrToIPv4 raises or returns 0.
    if (parts.size() == Octets)
        for (const QString& part : parts)
            if (!isOctetNumber(part))
                throw CodecError(
                    QStringLiteral("'%1' is not a number from 0 to 255 in the address %2")
                        .arg(part, text));
    return StrToIPv4(text);
}

QString ipv4Text(const QByteArray& block, int offset)
{
    QStringList numbers;
    for (int octet = 0; octet < Octets; ++octet)
        numbers.append(QString::number(readByte(block, offset + octet)));
    return numbers.join(u'.');
}

void writeIPv4(QByteArray& block, int offset, std::uint32_t address)
{
    writeWordHighFirst(block, offset, static_cast<int>(address >> 16));
    writeWordHighFirst(block, offset + 2, static_cast<int>(address & 0xFFFF));
}

} // namespace kvr
