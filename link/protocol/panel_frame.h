#pragma once

#include <QByteArray>

#include <cstdint>

namespace kvr {

// The wire frame of requests and replies:
// STX 0x02, ADDRESS, DATALENGTH n, COMMAND1, COMMAND2, n DATA bytes, CHKSUM, ENDTX 0x03.
namespace PanelFrameLayout {
constexpr std::uint8_t Stx = 0x02;
constexpr std::uint8_t EndTx = 0x03;
constexpr int DataLengthOffset = 2;
constexpr int CommandTwoOffset = 4;
constexpr int DataOffset = 5;
constexpr int Overhead = 7; // the bytes around DATA
constexpr std::uint8_t WriteBit = 0x80;
} // namespace PanelFrameLayout

// A byte of a frame or block as the number it stands for.
inline std::uint8_t byteAt(const QByteArray& bytes, int index)
{
    return static_cast<std::uint8_t>(bytes[index]);
}

// The 7-bit checksum of a frame of `length` bytes (taken as one byte), over every byte but
// the last two; 0 for two bytes or fewer.
std::uint8_t FrameChecksum(const QByteArray& frame, int length);

// A request frame: COMMAND1 is the block with the write bit when writing (plus the command
// word's high byte), COMMAND2 the command word's low byte.
QByteArray PanelFrame(const QByteArray& data, std::uint16_t commandWord, std::uint8_t block,
                      bool write);

} // namespace kvr
