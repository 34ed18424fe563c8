#include "serial/serial_port.h"
#include "support/pseudo_terminal.h"

#include <QDeadlineTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using namespace kvr;
using namespace kvr::test;

namespace {

constexpr int SilenceMs = 50;

// Whether the process is asleep in the kernel, as a receive waiting for bytes is.
bool isSleeping(pid_t process)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The state follows the command name's closing parenthesis.
    const qsizetype end = line.lastIndexOf(')');
    return end >= 0 && line.mid(end + 2, 1) == "S";
}

bool waitUntilSleeping(pid_t process)
{
    const QDeadlineTimer deadline(10000);
    while (!isSleeping(process))
        if (deadline.hasExpired())
            return false;
        else
            std::this_thread::yield();
    return true;
}

const QByteArray Reply("\x02reply\x03");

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

namespace {

void ignoreTheSignal(int) {}

// Runs a receive in a child process that is stopped while it waits and resumed only after its
// time-out has run out, with the reply already in the port; returns what the receive handed out.
QByteArray receivedAfterALateWake(bool catchesTheWake)
{
    constexpr int TimeoutMs = 500;
    PseudoTerminal far;
    int ready[2];
    int received[2];
    if (!far.isOpen() || ::pipe(ready) != 0 || ::pipe(received) != 0)
        return "no pseudo-terminal or pipe";

    const pid_t child = ::fork();
    if (child == 0) {
        if (catchesTheWake) {
            struct sigaction action = {};
            action.sa_handler = ignoreTheSignal;
            ::sigaction(SIGCONT, &action, nullptr);
        }
        SerialPort port;
        if (!port.open(far.slavePath()) || !port.configure() || port.send("?") != 1 ||
            ::write(ready[1], "r", 1) != 1)
            ::_exit(2);
        const QByteArray bytes = port.receive(72, TimeoutMs);
        ::_exit(::write(received[1], bytes.constData(), bytes.size()) == bytes.size() ? 0 : 3);
    }
    ::close(ready[1]);
    ::close(received[1]);

    char mark = 0;
    if (child < 0 || ::read(ready[0], &mark, 1) != 1 || !waitUntilSleeping(child))
        return "the receive never started waiting";
    const QDeadlineTimer pastTheTimeout(2 * TimeoutMs);
    int status = 0;
    ::kill(child, SIGSTOP);
    if (::waitpid(child, &status, WUNTRACED) != child || !WIFSTOPPED(status))
        return "the receiving process did not stop";
    far.write(Reply);
    // The reply waits in the port while the stopped receive's time-out runs out.
    while (!pastTheTimeout.hasExpired())
        std::this_thread::sleep_for(pastTheTimeout.remainingTimeAsDuration());
    ::kill(child, SIGCONT);
    ::waitpid(child, &status, 0);
    char buffer[128];
    const ssize_t count = ::read(received[0], buffer, sizeof buffer);
    ::close(ready[0]);
    ::close(received[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the receiving process failed";
    return QByteArray(buffer, int(std::max<ssize_t>(count, 0)));
}

} // namespace

// On a busy machine the program may look at its reply time-out only after the panel's bytes have
// come; a signal that wakes it then must not make the wait look like silence.
TEST(SerialPortLateWake, AReplyThatCameWhileTheReceiveWasStoppedIsReceived)
{
    for (const bool catchesTheWake : {false, true}) {
        SCOPED_TRACE(catchesTheWake ? "a handler catches the wake" : "no handler");
        EXPECT_EQ(receivedAfterALateWake(catchesTheWake), Reply);
    }
}
