/*
 * Drives PanelLink over an in-process line to a PanelResponder that plays the panel and records
 * each request. Transact(part, block, DATA, write) frames one request, waits for the reply and
 * returns an ExchangeResult. After a valid reply, RxData holds its DATA padded with zeros to
 * RxDataSize, and RxDataLength holds its size; after a faulty reply, RxData stays as it was.
 * Further tests cover closing and reopening the port, a port that cannot be opened, the reply
 * time-out on the line's clock and the program-wide port maker.
 */
#include "panel_link_fixture.h"

#include "protocol/exchange_result.h"
#include "protocol/panel_frame.h"

using namespace kvr;
using namespace kvr::test;

namespace {

// Read requests carry one zero byte of DATA.
const QByteArray ReadRequest(1, '\0');

// Bytes first, first + 1 and so on, wrapping past 0xFF: counting(3, 254) is FE FF 00.
QByteArray counting(int size, int first = 1)
{
    QByteArray result;
    for (int i = 0; i < size; ++i)
        result.append(char((first + i) & 0xFF));
    return result;
}

// A reply frame as the panel would build it for part `part`.
QByteArray replyFor(int part, const QByteArray& data)
{
    // Framed as a request would be, with block 0 and no write bit, so replies and requests share
    // one layout.
    return PanelFrame(data, static_cast<std::uint16_t>(part), 0, false);
}

} // namespace

TEST_F(PanelLinkTest, LoginIsSentByteExactAndItsReplyDecides)
{
    panel.setPassword("123456");
    // Part 0 with the six-digit password as DATA is the login; the frame carries the digits as
    // ASCII 31 to 36.
    EXPECT_EQ(link.Transact(0, 0, "123456", false), ExchangeResult::Done);
    EXPECT_EQ(quint8(link.RxData()[0]), 0);
    ASSERT_EQ(panel.requestCount(), 1);
    EXPECT_EQ(panel.requests()[0].toHex(' '),
              bytes({0x02, 0x00, 0x06, 0x00, 0x00, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x1A, 0x03})
                  .toHex(' '));

    // A wrong password gets the one byte 0xFF back, which Transact reports as Refused.
    EXPECT_EQ(link.Transact(0, 0, "654321", false), ExchangeResult::Refused);
    EXPECT_EQ(quint8(link.RxData()[0]), 0xFF) << "a refusal is still a valid reply's DATA";

    // Other answer bytes are the codec's to judge; only 0xFF is a refusal here.
    panel.setLoginReplies(1, 254);
    EXPECT_EQ(link.Transact(0, 0, "123456", false), ExchangeResult::Done);
    EXPECT_EQ(quint8(link.RxData()[0]), 1);
    EXPECT_EQ(link.Transact(0, 0, "000000", false), ExchangeResult::Done);
    EXPECT_EQ(quint8(link.RxData()[0]), 254);
}

TEST_F(PanelLinkTest, OnlyTheOneByteLoginReplyRefuses)
{
    struct Case
    {
        const char* what;
        QByteArray reply;
        int expected;
    };
    // Every request here is a login; only the reply frame's own part and length decide, so 0xFF in
    // a reply framed for part 2 counts as Done.
    const Case cases[] = {
        {"one-byte 0xFF to the login", replyFor(0, bytes({0xFF})), ExchangeResult::Refused},
        {"longer login reply with 0xFF first", replyFor(0, bytes({0xFF, 0x00})),
         ExchangeResult::Done},
        {"one-byte 0xFF to another part", replyFor(2, bytes({0xFF})), ExchangeResult::Done},
    };
    for (const Case& c : cases) {
        panel.queueRawReply(c.reply);
        EXPECT_EQ(link.Transact(0, 0, QByteArray(6, '\0'), false), c.expected) << c.what;
    }
}

TEST_F(PanelLinkTest, FaultyRepliesAreNoValidReplyAndKeepThePreviousData)
{
    QByteArray status = counting(PanelResponder::StatusSize);
    status[PanelResponder::PanelTypeOffset] = char(10); // the panel's own type
    panel.setStatus(status);
    // A good read first sets RxData, which every faulty reply below must leave as it was.
    ASSERT_EQ(link.Transact(1, 0, ReadRequest, false), ExchangeResult::Done);
    const QByteArray before = link.RxData();
    EXPECT_EQ(before.left(64), status.left(64));

    struct Case
    {
        const char* what;
        PanelResponder::Fault fault;
    };
    const Case cases[] = {
        {"silence", PanelResponder::Fault::Silence},
        {"bad checksum", PanelResponder::Fault::BadChecksum},
        {"no STX in front", PanelResponder::Fault::MissingStx},
        {"no ETX at the end", PanelResponder::Fault::MissingEndByte},
        {"cut short", PanelResponder::Fault::CutShort},
    };
    for (const Case& c : cases) {
        panel.setFault(c.fault);
        // Each fault makes the reply unusable, from no bytes at all to a frame lacking STX, ETX,
        // its full length or a right checksum.
        EXPECT_EQ(link.Transact(1, 1, ReadRequest, false), ExchangeResult::NoValidReply) << c.what;
        EXPECT_EQ(link.RxData(), before) << c.what;
    }
}

TEST_F(PanelLinkTest, StatusAndPartBlocksComeFromTheRightPlace)
{
    QByteArray status = counting(PanelResponder::StatusSize);
    panel.setStatus(status);
    panel.setPanelType(11);
    // Block 2 of the status is its bytes 128 to 191, asked for with COMMAND1 set to 2.
    ASSERT_EQ(link.Transact(1, 2, ReadRequest, false), ExchangeResult::Done);
    EXPECT_EQ(panel.requests().last().toHex(' '),
              bytes({0x02, 0x00, 0x01, 0x02, 0x01, 0x00, 0x24, 0x03}).toHex(' '));
    EXPECT_EQ(link.RxData().left(64), status.mid(128, 64));
    // RxData is 132 bytes in all, 64 of DATA plus 68 more, while RxDataLength counts only the
    // DATA.
    EXPECT_EQ(link.RxData().mid(64), QByteArray(68, '\0')) << "zero past the reply's DATA";
    EXPECT_EQ(link.RxDataLength(), 64);

    ASSERT_EQ(link.Transact(1, 0, ReadRequest, false), ExchangeResult::Done);
    // Block 0 carries the panel type given by setPanelType, 11.
    EXPECT_EQ(quint8(link.RxData()[PanelResponder::PanelTypeOffset]), 11);

    // The event log names its block in DATA, not in COMMAND1.
    panel.setPartImage(50, counting(10 * 64, 7));
    // DATA 5 asks for block 5 of the event-log image, which is its bytes 320 to 383.
    ASSERT_EQ(link.Transact(50, 0, QByteArray(1, char(5)), false), ExchangeResult::Done);
    EXPECT_EQ(link.RxData().left(64), counting(10 * 64, 7).mid(5 * 64, 64));

    // A short reply after a long one leaves nothing of the long one behind.
    panel.queueRawReply(replyFor(3, bytes({0x42})));
    ASSERT_EQ(link.Transact(3, 0, ReadRequest, false), ExchangeResult::Done);
    EXPECT_EQ(link.RxData(), bytes({0x42}) + QByteArray(131, '\0'));
    EXPECT_EQ(link.RxDataLength(), 1);
}

TEST_F(PanelLinkTest, WrittenBlocksReachThePanel)
{
    const QByteArray block = counting(64, 100);
    // The responder keeps each written block by part and block, so the bytes that reached it can
    // be compared.
    ASSERT_EQ(link.Transact(13, 2, block, true), ExchangeResult::Done);
    const QByteArray request = panel.requests().last();
    EXPECT_EQ(quint8(request[3]), 0x82) << "the write bit rides on the block number";
    EXPECT_EQ(panel.writtenBlock(13, 2), block);
}

TEST_F(PanelLinkTest, BytesPastTheReceiveLimitStartTheNextReply)
{
    const QByteArray tail = replyFor(4, bytes({0x5A}));
    // The first reply runs past ReplyCapacity with filler bytes. The link stops there, finds no
    // valid frame and keeps the rest, the part-4 frame, for the next Transact.
    panel.queueRawReply(QByteArray(PanelLink::ReplyCapacity, char(0x11)) + tail);
    panel.queueRawReply({}); // the next request gets nothing of its own
    EXPECT_EQ(link.Transact(4, 0, ReadRequest, false), ExchangeResult::NoValidReply);
    // This request's own reply is empty, so Done can only come from the kept tail.
    EXPECT_EQ(link.Transact(4, 1, ReadRequest, false), ExchangeResult::Done);
    EXPECT_EQ(quint8(link.RxData()[0]), 0x5A);
}

TEST_F(PanelLinkTest, DataLengthNeverReadsPastWhatCame)
{
    // DATALENGTH claims 100 bytes where 10 came; the checksum and ETX are right.
    QByteArray reply = bytes({0x02, 0x00, 100, 0x00, 0x05}) + counting(10, 0x60) + bytes({0, 3});
    // FrameChecksum of the whole frame goes into the byte before ETX, so only the claimed length
    // is wrong.
    reply[reply.size() - 2] = char(FrameChecksum(reply, int(reply.size())));
    panel.queueRawReply(reply);
    ASSERT_EQ(link.Transact(5, 0, ReadRequest, false), ExchangeResult::Done);
    EXPECT_EQ(link.RxData().size(), PanelLink::RxDataSize);
    // The length comes from the 10 bytes that arrived, not from the 100 the frame claims.
    EXPECT_EQ(link.RxDataLength(), 10);
    EXPECT_EQ(link.RxData().left(10), counting(10, 0x60));
    EXPECT_EQ(link.RxData().mid(10), QByteArray(PanelLink::RxDataSize - 10, '\0'))
        << "neither the checksum nor ETX is DATA";
}

TEST_F(PanelLinkTest, ClosedPortReopensForTheNextExchange)
{
    link.closePort();
    // Closing keeps the chosen port, so hasPort stays true and the link can open it again.
    EXPECT_TRUE(link.hasPort());
    EXPECT_EQ(link.connectPort(), QString()) << "OK after a transfer opens the port again";
    EXPECT_EQ(link.Transact(2, 0, ReadRequest, false), ExchangeResult::Done);

    link.closePort();
    EXPECT_EQ(link.Transact(2, 0, ReadRequest, false), ExchangeResult::Done)
        << "the next request opens it by itself";
}

TEST_F(PanelLinkTest, PortThatCannotBeReopenedFailsTheExchange)
{
    link.closePort();
    choice.name = "/nonexistent/ttyUSB9";
    // With the name changed to one that cannot be opened, the reopen inside Transact fails, and no
    // request reaches the panel.
    EXPECT_EQ(link.Transact(2, 0, ReadRequest, false), ExchangeResult::Failed);
    EXPECT_FALSE(link.lastErrorText().isEmpty());
    EXPECT_EQ(panel.requestCount(), 0);
}

TEST_F(PanelLinkTest, ErrorInsideTheExchangeFailsIt)
{
    choice.failOnRead = true;
    EXPECT_EQ(link.Transact(2, 0, ReadRequest, false), ExchangeResult::Failed);
    // The failure's error text is kept for lastErrorText.
    EXPECT_EQ(link.lastErrorText(), "time-out unreadable");
}

TEST(PanelLinkWithoutPort, PortThatCannotBeOpenedIsReportedAndForgotten)
{
    ChosenPort choice;
    choice.name = "/nonexistent/ttyUSB9";
    // With no port maker given, the link uses the program's port maker.
    PanelLink link(choice, nullptr);
    EXPECT_TRUE(link.portChosen());

    const QString text = link.connectPort();
    EXPECT_FALSE(text.isEmpty());
    // A failed open drops the port, so hasPort is false even though a name is chosen.
    EXPECT_FALSE(link.hasPort()) << "the port is forgotten and the dialog stays";

    // Transact then fails at once, repeats the open's error text and leaves RxData all zeros.
    EXPECT_EQ(link.Transact(0, 0, QByteArray(6, '\0'), false), ExchangeResult::Failed);
    EXPECT_EQ(link.lastErrorText(), text);
    EXPECT_EQ(link.RxData(), QByteArray(PanelLink::RxDataSize, '\0'));
}

TEST(PanelLinkWithoutPort, NoChoiceNoPort)
{
    ChosenPort choice;
    PanelLink link(choice, nullptr);
    EXPECT_FALSE(link.portChosen());
    EXPECT_FALSE(link.hasPort());
}

// The reply time-out runs through the port's receive as on a real port, on the line's clock: a
// reply comes after its way along the wire, and only the silence after it ends the receive; a
// reply slower than the time-out is no reply.
TEST(PanelLinkOnTheLine, TheReplyTimeOutRunsOnTheLinesClock)
{
    // The status request is 8 bytes, its reply 71; a byte takes ten bit times.
    const auto wireUs = [](int baudRate) { return baudRate ? 79 * 10 * 1000000LL / baudRate : 0; };
    struct Case
    {
        const char* what;
        int baudRate;
        int timeoutMs;
        bool silent;
        int expected;
        qint64 elapsedUs;
    };
    // Each Done ends one time-out after the reply arrives, hence 170 ms for an instant answer. At
    // 1200 baud the reply needs 658,333 µs, past the 600 ms time-out, so the receive gives up at
    // 600 ms.
    const Case cases[] = {
        {"an answer at once", 0, 170, false, ExchangeResult::Done, 170'000},
        {"an answer at 19200 baud", 19200, 50, false, ExchangeResult::Done, wireUs(19200) + 50'000},
        {"an answer slower than the time-out", 1200, 600, false, ExchangeResult::NoValidReply,
         600'000},
        {"silence", 0, 600, true, ExchangeResult::NoValidReply, 600'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PanelResponder panel;
        InProcessLine line(panel);
        ChosenPort choice;
        choice.name = InProcessLine::portName();
        choice.timeoutMs = c.timeoutMs;
        PanelLink link(choice, nullptr, line.portMaker());
        ASSERT_EQ(link.connectPort(), QString());
        panel.setLineSpeed(c.baudRate);
        if (c.silent)
            panel.setFault(PanelResponder::Fault::Silence);

        EXPECT_EQ(link.Transact(1, 0, ReadRequest, false), c.expected);
        EXPECT_EQ(line.elapsedMicroseconds(), c.elapsedUs);
    }
}

// The test's own stand-in for the program's port is the one a program made afterwards gets, and
// putting the old maker back gives the real port again.
TEST(PanelLinkOnTheLine, TheProgramsPortMakerCanBeReplacedAndPutBack)
{
    PanelResponder panel;
    InProcessLine line(panel);
    ChosenPort choice;
    choice.name = InProcessLine::portName();

    // replaceProgramPortMaker returns the maker it replaces, which is kept so it can be put back.
    const PanelLink::PortMaker previous = PanelLink::replaceProgramPortMaker(line.portMaker());
    {
        PanelLink link(choice, nullptr);
        ASSERT_EQ(link.connectPort(), QString());
        EXPECT_EQ(link.Transact(2, 0, ReadRequest, false), ExchangeResult::Done);
        EXPECT_EQ(panel.requestCount(), 1);
    }
    PanelLink::replaceProgramPortMaker(previous);

    // With the previous maker back, a new link cannot open the in-process line's name.
    PanelLink link(choice, nullptr);
    EXPECT_FALSE(link.connectPort().isEmpty()) << "no real port has the in-process line's name";
    EXPECT_FALSE(link.hasPort());
}
