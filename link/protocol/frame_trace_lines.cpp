#include "frame_trace_lines.h"

#include "panel_frame.h"
#include "panel_parts.h"

#include <array>

namespace kvr {

namespace {

// The blanks inside these labels are the trace's own and are kept as they are.
constexpr std::array<const char*, 5> HeaderLabels = {"STX:                Array[",
                                                     "ADDRESS:       Array[", "DATALENGTH: Array[",
                                                     "COMMAND1:   Array[", "COMMAND2:   Array["};
constexpr const char* DataLabel = "DATA:              Array[";
constexpr const char* ChecksumLabel = "CHKSUM:         Array[";
constexpr const char* EndLabel = "ENDTX:            Array[";
constexpr const char* FirstTail = "         ascii: ";
constexpr const char* OtherTail = "         asci: ";
constexpr const char* Hidden = "*";

QString line(const char* label, int index, const QString& hex, const QString& decimal,
             const char* tail, const QString& character)
{
    return QLatin1String(label) + QString::number(index) + QLatin1String("]   Hex:  ") + hex +
           QLatin1String("       Dec:  ") + decimal + QLatin1String(tail) + character;
}

QString byteLine(const char* label, int index, std::uint8_t byte, const char* tail)
{
    // A zero byte ends a list entry on the platform the trace was made for, so it shows nothing.
    const QString character = byte == 0 ? QString() : QString(QChar(byte));
    return line(label, index, TwoHexDigits(byte), QString::number(byte), tail, character);
}

QString hiddenLine(int index)
{
    const QString hidden = QLatin1String(Hidden);
    return line(DataLabel, index, hidden, hidden, OtherTail, hidden);
}

bool isLoginRequest(const QByteArray& frame, int length, int kind)
{
    using PanelFrameLayout::CommandTwoOffset;
    return kind == FrameTraceKind::Sent && length > CommandTwoOffset &&
           byteAt(frame, CommandTwoOffset) == PanelParts::Login;
}

// The DATA of a login request is the panel's password; the caller knows the other frames whose
// DATA is a password or codes.
bool hidesData(const QByteArray& frame, int length, int kind, bool hideData)
{
    return hideData || isLoginRequest(frame, length, kind);
}

// The bytes between the header and the checksum.
bool isDataByte(int index, int length)
{
    return index >= PanelFrameLayout::DataOffset && index + 2 < length;
}

} // namespace

QString TwoHexDigits(std::uint8_t value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

QString NoBytesTraceLine()
{
    return QStringLiteral("---------- No byte receive ------------");
}

QStringList FrameTraceLines(const QByteArray& frame, int length, int kind, bool hideData)
{
    QStringList lines;
    if (kind == FrameTraceKind::Sent)
        lines << QStringLiteral(
            "------------------------------- TX ----------------------------------");
    else if (kind == FrameTraceKind::Received)
        lines << QStringLiteral(
            "------------------------------- RX ----------------------------------");

    const auto at = [&frame](int i) { return i < frame.size() ? byteAt(frame, i) : 0; };
    const bool hidden = hidesData(frame, length, kind, hideData);
    for (int i = 0; i + 2 < length; ++i) {
        if (!isDataByte(i, length))
            lines << byteLine(HeaderLabels[i], i, at(i), i == 0 ? FirstTail : OtherTail);
        else if (hidden)
            lines << hiddenLine(i);
        else
            lines << byteLine(DataLabel, i, at(i), OtherTail);
    }
    // A reception of a single byte has no checksum place to show.
    if (length >= 2)
        lines << byteLine(ChecksumLabel, length - 2, at(length - 2), OtherTail);
    lines << byteLine(EndLabel, length - 1, at(length - 1), OtherTail);
    lines << QStringLiteral("------  byte: %1--------").arg(length);
    return lines;
}

QString FrameHexLine(const QByteArray& frame, int kind, bool hideData)
{
    const int length = static_cast<int>(frame.size());
    if (length == 0)
        return QStringLiteral("none");
    const bool hidden = hidesData(frame, length, kind, hideData);
    QStringList pairs;
    for (int i = 0; i < length; ++i)
        pairs << (hidden && isDataByte(i, length) ? QStringLiteral("**")
                                                  : TwoHexDigits(byteAt(frame, i)));
    return pairs.join(u' ');
}

} // namespace kvr
