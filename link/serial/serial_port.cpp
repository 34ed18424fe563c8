#include "serial_port.h"

#include <algorithm>

namespace kvr {

namespace {

// Long enough for the largest frame at 19200 baud several times over.
constexpr int WriteTimeoutMs = 1000;

} // namespace

bool SerialPort::open(const QString& portName)
{
    pending_.clear();
    port_.setPortName(portName);
    if (!port_.open(QIODevice::ReadWrite))
        return failWithPortError();
    // A pseudo-terminal has no modem lines; the panel's side does not need them to answer.
    port_.setDataTerminalReady(true);
    port_.setRequestToSend(true);
    port_.clear(QSerialPort::Input);
    port_.clearError();
    succeed();
    return true;
}

bool SerialPort::configure()
{
    const bool ok =
        port_.setBaudRate(QSerialPort::Baud19200) && port_.setDataBits(QSerialPort::Data8) &&
        port_.setParity(QSerialPort::NoParity) && port_.setStopBits(QSerialPort::OneStop) &&
        port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!ok)
        return failWithPortError();
    succeed();
    return true;
}

void SerialPort::setReceiveQueueSize(int bytes)
{
    port_.setReadBufferSize(bytes);
    succeed();
}

int SerialPort::send(const QByteArray& bytes)
{
    if (!port_.isOpen()) {
        failNotOpen();
        return 0;
    }
    const qint64 queued = port_.write(bytes);
    if (queued < 0) {
        failWithPortError();
        return 0;
    }
    if (!drainOutput()) {
        const int written = static_cast<int>(queued - port_.bytesToWrite());
        port_.clear(QSerialPort::Output);
        failWithPortError();
        return written;
    }
    succeed();
    return static_cast<int>(queued);
}

QByteArray SerialPort::receive(int maxBytes, int silenceTimeoutMs)
{
    QByteArray received;
    if (!port_.isOpen()) {
        failNotOpen();
        return received;
    }
    pending_ += port_.readAll();
    takePending(received, maxBytes);
    while (received.size() < maxBytes) {
        if (!port_.waitForReadyRead(silenceTimeoutMs)) {
            // Silence ends a reply; only a real fault of the line counts as an error.
            const QSerialPort::SerialPortError error = port_.error();
            if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError) {
                failWithPortError();
                return received;
            }
            break;
        }
        pending_ += port_.readAll();
        takePending(received, maxBytes);
    }
    port_.clearError();
    succeed();
    return received;
}

void SerialPort::flush()
{
    if (!port_.isOpen()) {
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
    if (port_.isOpen()) {
        port_.clear(QSerialPort::Input);
        port_.setDataTerminalReady(false);
        port_.setRequestToSend(false);
        port_.close();
    }
    port_.clearError();
    succeed();
}

bool SerialPort::isOpen() const
{
    return port_.isOpen();
}

void SerialPort::succeed()
{
    errorCode_ = 0;
    errorText_.clear();
}

bool SerialPort::failWithPortError()
{
    errorCode_ =
        port_.error() == QSerialPort::NoError ? QSerialPort::UnknownError : port_.error();
    errorText_ = port_.errorString();
    port_.clearError();
    return false;
}

void SerialPort::failNotOpen()
{
    errorCode_ = QSerialPort::NotOpenError;
    errorText_ = QStringLiteral("Port not open");
}

bool SerialPort::drainOutput()
{
    while (port_.bytesToWrite() > 0)
        if (!port_.waitForBytesWritten(WriteTimeoutMs))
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
