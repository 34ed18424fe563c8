#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstdint>

namespace kvr {

// What the trace window lists for one frame.
namespace FrameTraceKind {
constexpr int Sent = 0;
constexpr int Received = 255;
} // namespace FrameTraceKind

// A byte as the trace and its checksum line write it: two upper-case hex digits.
QString TwoHexDigits(std::uint8_t value);

// The line the trace shows when a receive brought nothing.
QString NoBytesTraceLine();

// The lines of the first `length` bytes of `frame` (length > 0): the direction's header (none
// for another kind), one line per byte, then the byte count. The DATA of a login request is the
// panel's password, so its bytes are shown as "*" in every column; so are those of a frame the
// caller knows to carry another password or codes (`hideData`).
QStringList FrameTraceLines(const QByteArray& frame, int length, int kind, bool hideData = false);

// The whole frame as one line of hex pairs for the link's log, with the DATA the trace hides shown
// as "**"; "none" for no bytes.
QString FrameHexLine(const QByteArray& frame, int kind, bool hideData = false);

} // namespace kvr
