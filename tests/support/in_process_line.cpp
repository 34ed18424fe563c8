#include "in_process_line.h"

#include "serial/serial_port.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace kvr::test {

// The program's end of the line: what it writes goes to the panel at once, what the panel
// answers becomes readable when the line's clock reaches its arrival.
class InProcessLine::End : public SerialLine
{
public:
    // Each end keeps a reference to its line, which must outlive it.
    explicit End(InProcessLine& line) : line_(line) {}

    // Errors and their texts follow QSerialPort's, so the program's error handling runs as on a
    // real port.
    bool open(const QString& portName) override
    {
        if (open_)
            return fail(QSerialPort::OpenError, QStringLiteral("Device is already open"));
        if (portName != InProcessLine::portName())
            return fail(QSerialPort::DeviceNotFoundError,
                        QStringLiteral("No such file or directory"));
        open_ = true;
        return true;
    }

    void close() override
    {
        // Whatever is still on its way is lost with the closed port.
        open_ = false;
        held_.clear();
        arriving_.clear();
    }

    bool isOpen() const override { return open_; }
    bool configure() override { return true; }
    void setModemLines(bool) override {}
    void setReadBufferSize(qint64) override {}

    // Bytes that are due by now are dropped, while later arrivals still come.
    void discardInput() override
    {
        arrive();
        held_.clear();
    }

    void discardOutput() override {}

    qint64 write(const QByteArray& bytes) override
    {
        if (!open_) {
            fail(QSerialPort::NotOpenError, QStringLiteral("Device is not open"));
            return -1;
        }
        // The hook changes only what the panel sees; the size returned is the program's own.
        const QByteArray request = line_.requestHook_ ? line_.requestHook_(bytes) : bytes;
        // Each answer arrives its wire time after both now and the previous answer's arrival, so
        // replies never overtake one another. At now 1000 µs, with the last arrival at 1500 and
        // answers of 200 and 300 µs, they arrive at 1700 and 2000.
        qint64 at = line_.nowMicroseconds_;
        for (const PanelResponder::Answer& answer : line_.panel_.take(request)) {
            at = std::max(at, lastArrival_) + answer.wireMicroseconds;
            lastArrival_ = at;
            // An answer without bytes still takes its time on the wire.
            if (!answer.reply.isEmpty())
                arriving_.push_back({at, answer.reply});
        }
        return bytes.size();
    }

    qint64 bytesToWrite() const override { return 0; }
    bool waitForBytesWritten(int) override { return true; }

    // Hands over everything held and leaves the port empty.
    QByteArray readAll() override
    {
        arrive();
        return std::exchange(held_, {});
    }

    // The clock jumps instead of sleeping. At 0 µs with 250 ms the deadline is 250000: a reply due
    // at 300000 sets the clock to 250000 and times out, while one due at 100000 sets it to 100000
    // and is read.
    bool waitForReadyRead(int timeoutMs) override
    {
        if (!open_)
            return fail(QSerialPort::NotOpenError, QStringLiteral("Device is not open"));
        arrive();
        if (!held_.isEmpty())
            return true;
        const qint64 deadline = line_.nowMicroseconds_ + qint64(timeoutMs) * 1000;
        // With nothing on its way, a wait costs its whole time-out on the clock.
        if (arriving_.empty() || arriving_.front().at > deadline) {
            line_.nowMicroseconds_ = deadline;
            return fail(QSerialPort::TimeoutError, QStringLiteral("Operation timed out"));
        }
        line_.nowMicroseconds_ = arriving_.front().at;
        arrive();
        return true;
    }

    QSerialPort::SerialPortError error() const override { return error_; }
    QString errorString() const override { return errorText_; }

    void clearError() override
    {
        error_ = QSerialPort::NoError;
        errorText_.clear();
    }

private:
    struct Arrival
    {
        qint64 at;
        QByteArray bytes;
    };

    // Moves what has come by now from the wire into the bytes the port holds.
    void arrive()
    {
        // Arrival times only grow, so the front of the queue is always the earliest.
        while (!arriving_.empty() && arriving_.front().at <= line_.nowMicroseconds_) {
            held_ += arriving_.front().bytes;
            arriving_.pop_front();
        }
    }

    // Returns false so that callers can return it directly.
    bool fail(QSerialPort::SerialPortError error, const QString& text)
    {
        error_ = error;
        errorText_ = text;
        return false;
    }

    InProcessLine& line_;
    bool open_ = false;
    QByteArray held_;
    std::deque<Arrival> arriving_;
    // The latest arrival so far, kept across writes so that a new request's replies queue behind
    // the old ones.
    qint64 lastArrival_ = 0;
    QSerialPort::SerialPortError error_ = QSerialPort::NoError;
    QString errorText_;
};

InProcessLine::InProcessLine(PanelResponder& panel) : panel_(panel) {}

InProcessLine::~InProcessLine() = default;

// The only name an end's open accepts.
QString InProcessLine::portName()
{
    return QStringLiteral("in-process panel");
}

std::unique_ptr<SerialPort> InProcessLine::makePort()
{
    // Each port gets an end with its own queue, on the clock the line shares.
    return std::make_unique<SerialPort>(std::make_unique<End>(*this));
}

PanelLink::PortMaker InProcessLine::portMaker()
{
    // Captures the line, so it must outlive the port maker and every port made.
    return [this] { return makePort(); };
}

void InProcessLine::setRequestHook(RequestHook hook)
{
    requestHook_ = std::move(hook);
}

} // namespace kvr::test
