// What the simulated panel does with a request the program should never send: it answers
// nothing, names it with its bytes, and fails the test that let it come.

#include "protocol/panel_frame.h"
#include "serial/serial_port.h"
#include "support/in_process_line.h"
#include "support/panel_responder.h"
#include "support/qstring_printer.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace kvr;
using namespace kvr::test;

namespace {

// The silence, in milliseconds, after which a receive returns what it has; a request the panel
// does not answer therefore gives an empty result.
constexpr int SilenceMs = 50;

// 02 00 01 00 01 00 14 03: the status request for block 0.
QByteArray statusRequest()
{
    // Each case below corrupts this good frame in a single byte, so the panel's message names
    // exactly the bytes that were sent.
    return PanelFrame(QByteArray(1, '\0'), 1, 0, false);
}

// Takes the frame by value, so the caller's copy is left as it was; `at` must be an index inside
// the frame.
QByteArray withByte(QByteArray frame, int at, char value)
{
    frame[at] = value;
    return frame;
}

} // namespace

TEST(SimulatedPanelRequests, AMalformedRequestIsNamedWithItsBytesAndGetsNoReply)
{
    struct Case
    {
        const char* what;
        QByteArray sent;
        QStringList named;
        int answered;
    };
    // With the length byte one short, the panel takes seven bytes as the frame and then names the
    // leftover end byte 03 on its own. Junk before a good frame is named, but the frame behind it
    // is still answered, so that case expects one reply.
    const Case cases[] = {
        {"a wrong checksum",
         withByte(statusRequest(), 6, 0x15),
         {"after 0 good requests, a wrong checksum: 02 00 01 00 01 00 15 03"},
         0},
        {"a wrong end byte",
         withByte(statusRequest(), 7, 0x04),
         {"after 0 good requests, a wrong length or end byte: 02 00 01 00 01 00 14 04"},
         0},
        {"a length one short",
         withByte(statusRequest(), 2, 0x00),
         {"after 0 good requests, a wrong length or end byte: 02 00 00 00 01 00 14",
          "after 0 good requests, bytes outside a frame: 03"},
         0},
        {"bytes before a good frame",
         QByteArray("\x55\xAA", 2) + statusRequest(),
         {"after 0 good requests, bytes outside a frame: 55 aa"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PanelResponder panel;
        // Without this, the responder would fail this test on the very requests it is fed, as the
        // next test shows.
        panel.expectMalformedRequests();
        InProcessLine line(panel);
        const std::unique_ptr<SerialPort> port = line.makePort();
        ASSERT_TRUE(port->open(InProcessLine::portName()));

        ASSERT_EQ(port->send(c.sent), c.sent.size());
        // A reply arrives only when the panel counted a good request.
        EXPECT_EQ(port->receive(72, SilenceMs).isEmpty(), c.answered == 0);
        EXPECT_EQ(panel.requestCount(), c.answered);
        EXPECT_EQ(panel.malformedRequests(), c.named);
    }
}

TEST(SimulatedPanelRequests, APanelThatReceivedOneFailsTheTestUnlessItWasSentOnPurpose)
{
    const QByteArray badChecksum = withByte(statusRequest(), 6, 0x15);
    // The block must record exactly one non-fatal failure whose message contains the given text.
    EXPECT_NONFATAL_FAILURE(
        {
            PanelResponder panel;
            panel.take(badChecksum);
        },
        "a wrong checksum: 02 00 01 00 01 00 15 03");
    // Five bytes stop before the checksum and the end byte, so the frame is named as unfinished.
    EXPECT_NONFATAL_FAILURE(
        {
            PanelResponder panel;
            panel.take(statusRequest().left(5));
        },
        "an unfinished frame: 02 00 01 00 01");

    // The same bad frame, expected on purpose, is only recorded, and no failure is raised.
    PanelResponder onPurpose;
    onPurpose.expectMalformedRequests();
    onPurpose.take(badChecksum);
    EXPECT_EQ(onPurpose.malformedRequests().size(), 1);
}
