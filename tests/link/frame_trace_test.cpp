/*
 * Drives link.Transact from the PanelLinkTest fixture against the simulated panel, with the trace
 * window visible or not, and checks the lines the trace receives. Each byte of the sent and
 * received frames gets a line with its hex, decimal and character, followed by a byte count and
 * the checksum the link computed for the reply. Data bytes of the password, the network password
 * and the users' codes must show as asterisks in both directions, while acknowledgements and read
 * requests show as they are. A hidden trace must get no lines and must never be shown.
 */
#include "panel_link_fixture.h"

#include "protocol/exchange_result.h"
#include "protocol/panel_frame.h"

#include <QRegularExpression>

using namespace kvr;
using namespace kvr::test;

TEST_F(PanelLinkTest, TraceListsBothFramesOfAnExchange)
{
    QByteArray status(PanelResponder::StatusSize, '\0');
    status[0] = 'A';
    panel.setStatus(status);
    trace.visible = true;
    // Part 1, block 0, with a one-byte read request: the expected TX frame below has eight bytes,
    // only one of them DATA.
    ASSERT_EQ(link.Transact(1, 0, QByteArray(1, '\0'), false), ExchangeResult::Done);

    // Zero bytes show no character, as the list they were made for showed them.
    const QStringList expected = {
        "------------------------------- TX ----------------------------------",
        "STX:                Array[0]   Hex:  02       Dec:  2         ascii: \x02",
        "ADDRESS:       Array[1]   Hex:  00       Dec:  0         asci: ",
        "DATALENGTH: Array[2]   Hex:  01       Dec:  1         asci: \x01",
        "COMMAND1:   Array[3]   Hex:  00       Dec:  0         asci: ",
        "COMMAND2:   Array[4]   Hex:  01       Dec:  1         asci: \x01",
        "DATA:              Array[5]   Hex:  00       Dec:  0         asci: ",
        "CHKSUM:         Array[6]   Hex:  14       Dec:  20         asci: \x14",
        "ENDTX:            Array[7]   Hex:  03       Dec:  3         asci: \x03",
        "------  byte: 8--------",
        "------------------------------- RX ----------------------------------",
        "STX:                Array[0]   Hex:  02       Dec:  2         ascii: \x02",
        "ADDRESS:       Array[1]   Hex:  00       Dec:  0         asci: ",
        "DATALENGTH: Array[2]   Hex:  40       Dec:  64         asci: @",
        "COMMAND1:   Array[3]   Hex:  00       Dec:  0         asci: ",
        "COMMAND2:   Array[4]   Hex:  01       Dec:  1         asci: \x01",
        "DATA:              Array[5]   Hex:  41       Dec:  65         asci: A",
    };
    // The reply carries 64 DATA bytes (DATALENGTH 0x40), so only its first DATA line is compared
    // here. The byte count 5 + 64 + 2 = 71 and the computed checksum are checked from the end.
    ASSERT_GE(trace.lines.size(), expected.size());
    EXPECT_EQ(trace.lines.mid(0, expected.size()), expected);
    EXPECT_EQ(trace.lines.at(trace.lines.size() - 2), "------  byte: 71--------");
    EXPECT_TRUE(trace.lines.last().startsWith("CHKSUM Calcolato: "));
    // The label is followed by exactly two hex digits.
    EXPECT_EQ(trace.lines.last().size(), QString("CHKSUM Calcolato: ").size() + 2);
    EXPECT_EQ(trace.timesShown, 2) << "each frame shows the window";
}

TEST_F(PanelLinkTest, TraceNamesTheComputedChecksumInUpperCaseHex)
{
    // The DATA byte 0x7A makes a checksum with a letter in it.
    panel.queueRawReply(bytes({0x02, 0x00, 0x01, 0x00, 0x03, 0x7A, 0x00, 0x03}));
    trace.visible = true;
    // The received CHKSUM byte is 00, while the computed checksum holds a letter, so the exchange
    // ends NoValidReply. The trace still ends with the computed value.
    EXPECT_EQ(link.Transact(3, 0, QByteArray(1, '\0'), false), ExchangeResult::NoValidReply);
    const QByteArray reply = bytes({0x02, 0x00, 0x01, 0x00, 0x03, 0x7A, 0x00, 0x03});
    // The expected text is built from FrameChecksum over the eight reply bytes, padded to two
    // digits and upper-cased, so the test needs no hand-computed value.
    const QString sum =
        QString("%1").arg(FrameChecksum(reply, 8), 2, 16, QLatin1Char('0')).toUpper();
    EXPECT_EQ(trace.lines.last(), "CHKSUM Calcolato: " + sum);
    // Counting back from the end come the computed sum, the byte count, ENDTX and then this
    // received CHKSUM line.
    EXPECT_EQ(trace.lines.at(trace.lines.size() - 4),
              "CHKSUM:         Array[6]   Hex:  00       Dec:  0         asci: ");
}

TEST_F(PanelLinkTest, TraceHidesThePassword)
{
    panel.setPassword("123456");
    trace.visible = true;
    ASSERT_EQ(link.Transact(0, 0, "123456", false), ExchangeResult::Done);
    const QStringList data = trace.lines.filter("DATA:");
    // Part 0 sends the six password characters as DATA, and the panel answers with a single DATA
    // byte.
    ASSERT_EQ(data.size(), 7) << "six sent, one received";
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(data[i], QString("DATA:              Array[%1]   Hex:  *       Dec:  *         "
                                   "asci: *")
                               .arg(5 + i));
    EXPECT_EQ(data[6], "DATA:              Array[5]   Hex:  00       Dec:  0         asci: ")
        << "the panel's answer is no secret";
    // The digits must not appear in any form: 0x31 is the hex of the character '1', and 49 is its
    // decimal.
    for (const QString& line : trace.lines)
        EXPECT_FALSE(line.contains("31") || line.contains("Dec:  49")) << line.toStdString();
}

// The network password goes out when its block is written and comes back when it is read; the
// other blocks of the network part, and the read request itself, are shown as they are.
TEST_F(PanelLinkTest, TraceHidesTheNetworkPasswordBothWays)
{
    constexpr int Network = 51;
    // A full 64-byte block: the word, then zeros.
    const QByteArray password = QByteArray("segreto") + QByteArray(57, '\0');
    trace.visible = true;
    ASSERT_EQ(link.Transact(Network, 0, password, true), ExchangeResult::Done);
    ASSERT_EQ(link.Transact(Network, 0, QByteArray(1, '\0'), false), ExchangeResult::Done);
    ASSERT_EQ(link.RxData().left(64), password) << "the panel kept it";
    const QStringList data = trace.lines.filter("DATA:");
    // The hidden ranges are indices 0 to 63 (the block written) and 66 to 129 (the block read
    // back). Index 64 is the write's acknowledgement and index 65 the read request.
    ASSERT_EQ(data.size(), 64 + 1 + 1 + 64) << "written, acknowledged, asked, read back";
    for (const int hidden : {0, 66})
        for (int i = hidden; i < hidden + 64; ++i)
            EXPECT_TRUE(data[i].contains("Hex:  *       Dec:  *")) << i;
    EXPECT_TRUE(data[64].contains("Hex:  00")) << "the acknowledgement is no secret";
    EXPECT_TRUE(data[65].contains("Hex:  00")) << "nor is the read request";
    for (const QString& line : trace.lines)
        EXPECT_FALSE(line.contains("asci: s")) << line.toStdString();

    // Clearing the lines isolates block 1's exchange. The same bytes written there show their
    // characters, so hiding depends on the block as well as the part.
    trace.lines.clear();
    ASSERT_EQ(link.Transact(Network, 1, password, true), ExchangeResult::Done);
    EXPECT_TRUE(trace.lines.filter("DATA:").first().contains("asci: s")) << "block 1 is the user";
}

// Every block of the users' codes carries codes, the last ones the installer's and the reset
// code too: each goes out and comes back hidden; only the read request shows.
TEST_F(PanelLinkTest, TraceHidesTheCodesOfEveryBlockBothWays)
{
    constexpr int UserCodes = 28;
    constexpr int BlockSize = 36;
    const QByteArray codes = QByteArray("690425------------------473618250837");
    ASSERT_EQ(codes.size(), BlockSize);
    // The panel exchanges 36-byte blocks for part 28, so the block written and the block read back
    // each give 36 DATA lines.
    panel.setBlockSize(UserCodes, BlockSize);
    trace.visible = true;
    // The first block, a middle one and a later one are checked, so hiding cannot hold for block 0
    // alone.
    for (const int block : {0, 5, 10}) {
        SCOPED_TRACE(block);
        trace.lines.clear();
        ASSERT_EQ(link.Transact(UserCodes, block, codes, true), ExchangeResult::Done);
        ASSERT_EQ(link.Transact(UserCodes, block, QByteArray(1, '\0'), false),
                  ExchangeResult::Done);
        ASSERT_EQ(link.RxData().left(BlockSize), codes) << "the panel kept them";
        const QStringList data = trace.lines.filter("DATA:");
        ASSERT_EQ(data.size(), BlockSize + 1 + 1 + BlockSize);
        for (const int hidden : {0, BlockSize + 2})
            for (int i = hidden; i < hidden + BlockSize; ++i)
                EXPECT_TRUE(data[i].contains("Hex:  *       Dec:  *")) << i;
        EXPECT_TRUE(data[BlockSize + 1].contains("Hex:  00")) << "the read request is no secret";
        // The pattern catches any digit or dash shown as a character; these are the only
        // characters the codes contain.
        for (const QString& line : data)
            EXPECT_FALSE(line.contains(QRegularExpression("asci: [0-9-]"))) << line.toStdString();
    }
}

TEST_F(PanelLinkTest, SilenceIsTracedWithoutAComputedChecksum)
{
    // The panel sends nothing, so only the TX frame is traced, followed by the line saying that no
    // byte came.
    panel.setFault(PanelResponder::Fault::Silence);
    trace.visible = true;
    EXPECT_EQ(link.Transact(2, 0, QByteArray(1, '\0'), false), ExchangeResult::NoValidReply);
    EXPECT_EQ(trace.lines.last(), "---------- No byte receive ------------");
    EXPECT_TRUE(trace.lines.filter("CHKSUM Calcolato").isEmpty());
    EXPECT_EQ(trace.timesShown, 1) << "only the sent frame shows the window";
}

TEST_F(PanelLinkTest, HiddenTraceGetsNothing)
{
    // Here the first exchange gets Done and the second NoValidReply, so a hidden trace is checked
    // both after an answer and after silence.
    panel.setFault(PanelResponder::Fault::Silence, 1);
    EXPECT_EQ(link.Transact(2, 0, QByteArray(1, '\0'), false), ExchangeResult::Done);
    EXPECT_EQ(link.Transact(2, 1, QByteArray(1, '\0'), false), ExchangeResult::NoValidReply);
    // trace.visible is never set in this test, so neither exchange may add a line or show the
    // window.
    EXPECT_TRUE(trace.lines.isEmpty());
    EXPECT_EQ(trace.timesShown, 0);
}
