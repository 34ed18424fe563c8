/*
 * Checks PanelFrame and FrameChecksum byte for byte. A frame is STX 0x02, a length whose second
 * byte gives the DATA size here, COMMAND1 carrying the block and the write bit 0x80, the part, the
 * DATA, a checksum and ETX 0x03, so 64 bytes of DATA make 71.
 */
#include "protocol/panel_frame.h"
#include "support/byte_values.h"

#include <gtest/gtest.h>

using namespace kvr;
using kvr::test::bytes;

TEST(PanelFrame, RequestsAreFramedWithTheirChecksum)
{
    struct Case
    {
        const char* what;
        QByteArray data;
        int part;
        int block;
        bool write;
        QByteArray frame;
    };
    // The event log takes its block in DATA, 0x8E for block 142, with COMMAND1 left at 0.
    const Case cases[] = {
        {"event-log block 142", bytes({0x8E}), 50, 0, false,
         bytes({0x02, 0x00, 0x01, 0x00, 0x32, 0x8E, 0x75, 0x03})},
        {"status block 0", bytes({0x00}), 1, 0, false,
         bytes({0x02, 0x00, 0x01, 0x00, 0x01, 0x00, 0x14, 0x03})},
        {"status block 2", bytes({0x00}), 1, 2, false,
         bytes({0x02, 0x00, 0x01, 0x02, 0x01, 0x00, 0x24, 0x03})},
        {"event-log block 5", bytes({0x05}), 50, 0, false,
         bytes({0x02, 0x00, 0x01, 0x00, 0x32, 0x05, 0x62, 0x03})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelFrame(c.data, c.part, c.block, c.write).toHex(' '), c.frame.toHex(' '))
            << c.what;

    const QByteArray write = PanelFrame(QByteArray(64, '\0'), 13, 0, true);
    EXPECT_EQ(write.size(), 71);
    EXPECT_EQ(quint8(write[3]), 0x80) << "the write bit rides on COMMAND1";
    EXPECT_EQ(quint8(write[4]), 13);
}

TEST(PanelFrame, ChecksumIsSevenBitsAndEmptyForShortFrames)
{
    // Frames of two bytes or fewer have no checksum and give 0; the loop checks that any fill
    // stays below 0x80.
    EXPECT_EQ(FrameChecksum(bytes({0x02, 0x03}), 2), 0);
    EXPECT_EQ(FrameChecksum(QByteArray(), 0), 0);
    for (int fill = 0; fill < 256; fill += 17)
        EXPECT_LT(FrameChecksum(QByteArray(40, char(fill)), 40), 0x80) << fill;
}
