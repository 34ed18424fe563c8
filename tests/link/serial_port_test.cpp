#include "serial/serial_port.h"
#include "support/pseudo_terminal.h"

#include <gtest/gtest.h>

using namespace kvr;
using namespace kvr::test;

namespace {

constexpr int SilenceMs = 50;

class SerialPortTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(far.isOpen());
        ASSERT_TRUE(port.open(far.slavePath())) << port.lastErrorText().toStdString();
        ASSERT_TRUE(port.configure());
        port.setReceiveQueueSize(128);
    }

    PseudoTerminal far;
    SerialPort port;
};

} // namespace

TEST_F(SerialPortTest, SentBytesArriveAndAreCounted)
{
    EXPECT_EQ(port.send("\x02hello\x03"), 7);
    port.flush();
    EXPECT_EQ(far.read(1000), QByteArray("\x02hello\x03"));
    EXPECT_EQ(port.lastErrorCode(), 0);
}

TEST_F(SerialPortTest, ReceiveEndsAtTheLimitAndKeepsTheRest)
{
    far.write("0123456789");
    EXPECT_EQ(port.receive(4, SilenceMs), QByteArray("0123"));
    far.write("ab");
    EXPECT_EQ(port.receive(72, SilenceMs), QByteArray("456789ab"));
    EXPECT_EQ(port.receive(72, SilenceMs), QByteArray()) << "silence gives nothing";
    EXPECT_EQ(port.lastErrorCode(), 0) << "silence is not a fault of the line";
}

TEST_F(SerialPortTest, CloseDiscardsInputAndTheObjectOpensAgain)
{
    far.write("stale");
    EXPECT_EQ(port.receive(2, SilenceMs), QByteArray("st"));
    port.close();
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.send("x"), 0);
    EXPECT_NE(port.lastErrorCode(), 0);
    EXPECT_FALSE(port.lastErrorText().isEmpty());

    far.write("old");
    ASSERT_TRUE(port.open(far.slavePath()));
    EXPECT_EQ(port.lastErrorCode(), 0);
    EXPECT_EQ(port.receive(72, SilenceMs), QByteArray()) << "opening discards stale input";
    far.write("new");
    EXPECT_EQ(port.receive(72, SilenceMs), QByteArray("new"));
}

TEST(SerialPortOpen, MissingDeviceIsReportedNotThrown)
{
    SerialPort port;
    EXPECT_FALSE(port.open("/nonexistent/ttyUSB9"));
    EXPECT_FALSE(port.isOpen());
    EXPECT_NE(port.lastErrorCode(), 0);
    EXPECT_FALSE(port.lastErrorText().isEmpty());
    EXPECT_EQ(port.receive(8, SilenceMs), QByteArray());
}
