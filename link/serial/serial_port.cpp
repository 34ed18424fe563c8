/*
 * Carries bytes to and from the panel over a SerialLine with blocking calls. Each call clears or
 * sets a last error code and text instead of throwing. send waits until output drains; receive
 * gathers bytes until a count or a silence, keeping the surplus in pending_ for the next receive;
 * close drops that surplus.
 */
#include "serial_port.h"

#include "qt_serial_line.h"

#include <algorithm>

namespace kvr {

namespace {

// Long enough for the largest frame at 19200 baud several times over.
constexpr int WriteTimeoutMs = 1000;

} // namespace

SerialPort::SerialPort() : SerialPort(std::make_unique<QtSerialLine>()) {}

SerialPort::SerialPort(std::unique_ptr<SerialLine> line) : line_(std::move(line)) {}

SerialPort::~SerialPort() = default;

bool SerialPort::open(const QString& portName)
{
    // Bytes left from an earlier session must not be taken as the start of a reply on this one.
    pending_.clear();
    if (!line_->open(portName))
        return failWithPortError();
    // A pseudo-terminal has no modem lines; the panel's side does not need them to answer.
    line_->setModemLines(true);
    line_->discardInput();
    line_->clearError();
    succeed();
    return true;
}

bool SerialPort::configure()
{
    if (!line_->configure())
        return failWithPortError();
    succeed();
    return true;
}

void SerialPort::setReceiveQueueSize(int bytes)
{
    line_->setReadBufferSize(bytes);
    succeed();
}

int SerialPort::send(const QByteArray& bytes)
{
    if (!line_->isOpen()) {
        failNotOpen();
        return 0;
    }
    const qint64 queued = line_->write(bytes);
    if (queued < 0) {
        failWithPortError();
        return 0;
    }
    if (!drainOutput()) {
        // After a timed-out drain, the bytes queued minus those still waiting is the count that
        // went: 40 queued with 10 waiting gives 30. The rest is discarded so it cannot go out
        // later.
        const int written = static_cast<int>(queued - line_->bytesToWrite());
        line_->discardOutput();
        failWithPortError();
        return written;
    }
    succeed();
    return static_cast<int>(queued);
}

QByteArray SerialPort::receive(int maxBytes, int silenceTimeoutMs)
{
    QByteArray received;
    if (!line_->isOpen()) {
        failNotOpen();
        return received;
    }
    pending_ += line_->readAll();
    // Held bytes go first, then whatever the line has now, before any wait: with 100 at hand and
    // maxBytes 72, 72 return at once and 28 stay pending.
    takePending(received, maxBytes);
    while (received.size() < maxBytes) {
        // Each wait restarts the silence timer, so a reply that arrives in pieces is read until
        // the line stays quiet for the whole timeout.
        if (!line_->waitForReadyRead(silenceTimeoutMs)) {
            // Silence ends a reply; only a real fault of the line counts as an error.
            const QSerialPort::SerialPortError error = line_->error();
            if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError) {
                failWithPortError();
                return received;
            }
            break;
        }
        pending_ += line_->readAll();
        takePending(received, maxBytes);
    }
    // Clears the TimeoutError that a silence leaves, so a later failWithPortError does not report
    // it.
    line_->clearError();
    succeed();
    return received;
}

void SerialPort::flush()
{
    if (!line_->isOpen()) {
        failNotOpen();
        return;
    }
    if (!drainOutput()) {
        failWithPortError();
        return;
    }
    succeed();
}

void SerialPort::close()
{
    pending_.clear();
    if (line_->isOpen()) {
        line_->discardInput();
        line_->setModemLines(false);
        line_->close();
    }
    line_->clearError();
    succeed();
}

bool SerialPort::isOpen() const
{
    return line_->isOpen();
}

void SerialPort::succeed()
{
    errorCode_ = 0;
    errorText_.clear();
}

bool SerialPort::failWithPortError()
{
    // A failure the line left as NoError is reported as UnknownError, so the code is never 0 after
    // a failure.
    errorCode_ =
        line_->error() == QSerialPort::NoError ? QSerialPort::UnknownError : line_->error();
    errorText_ = line_->errorString();
    line_->clearError();
    return false;
}

void SerialPort::failNotOpen()
{
    errorCode_ = QSerialPort::NotOpenError;
    errorText_ = QStringLiteral("Port not open");
}

bool SerialPort::drainOutput()
{
    while (line_->bytesToWrite() > 0)
        if (!line_->waitForBytesWritten(WriteTimeoutMs))
            return false;
    return true;
}

void SerialPort::takePending(QByteArray& into, int maxBytes)
{
    const qsizetype count = std::min<qsizetype>(maxBytes - into.size(), pending_.size());
    into += pending_.left(count);
    pending_.remove(0, count);
}

} // namespace kvr
