#include "panel_frame.h"

namespace kvr {

std::uint8_t FrameChecksum(const QByteArray& frame, int length)
{
    const int bytes = length & 0xFF;
    std::uint8_t sum = 0;
    for (int i = 0; i + 2 < bytes && i < frame.size(); ++i) {
        const unsigned total = sum + static_cast<std::uint8_t>(frame[i]);
        // The sum's low seven bits move up one place and its carry comes round into bit 0.
        sum = static_cast<std::uint8_t>(((total & 0x7F) << 1) | (total >> 8));
    }
    return sum & 0x7F;
}

QByteArray PanelFrame(const QByteArray& data, std::uint16_t commandWord, std::uint8_t block,
                      bool write)
{
    using namespace PanelFrameLayout;
    QByteArray frame;
    frame.reserve(data.size() + Overhead);
    frame.append(char(Stx));
    frame.append(char(0x00));
    frame.append(char(data.size() & 0xFF));
    frame.append(char((commandWord >> 8) | (write ? WriteBit : 0) | block));
    frame.append(char(commandWord & 0xFF));
    frame.append(data);
    frame.append(char(0)); // the checksum's place, counted in the length it is taken over
    frame.append(char(EndTx));
    frame[frame.size() - 2] = char(FrameChecksum(frame, static_cast<int>(frame.size())));
    return frame;
}

} // namespace kvr
