#include "serial_port.h"

#include <algorithm>

namespace kvr {

namespace {

// Long enough for the largest frame at 19200 baud several times over.
constexpr int WriteTimeoutMs = 1000;

} // namespace

bool SerialPort::open(const QString& portName)
{
    m_pending.clear();
    m_port.setPortName(portName);
    if (!m_port.open(QIODevice::ReadWrite))
        return failWithPortError();
    // A pseudo-terminal has no modem lines; the panel's side does not need them to answer.
    m_port.setDataTerminalReady(true);
    m_port.setRequestToSend(true);
    m_port.clear(QSerialPort::Input);
    m_port.clearError();
    succeed();
    return true;
}

bool SerialPort::configure()
{
    const bool ok =
        m_port.setBaudRate(QSerialPort::Baud19200) && m_port.setDataBits(QSerialPort::Data8) &&
        m_port.setParity(QSerialPort::NoParity) && m_port.setStopBits(QSerialPort::OneStop) &&
        m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!ok)
        return failWithPortError();
    succeed();
    return true;
}

void SerialPort::setReceiveQueueSize(int bytes)
{
    m_port.setReadBufferSize(bytes);
    succeed();
}

int SerialPort::send(const QByteArray& bytes)
{
    if (!m_port.isOpen()) {
        failNotOpen();
        return 0;
    }
    const qint64 queued = m_port.write(bytes);
    if (queued < 0) {
        failWithPortError();
        return 0;
    }
    if (!drainOutput()) {
        const int written = static_cast<int>(queued - m_port.bytesToWrite());
        m_port.clear(QSerialPort::Output);
        failWithPortError();
        return written;
    }
    succeed();
    return static_cast<int>(queued);
}

QByteArray SerialPort::receive(int maxBytes, int silenceTimeoutMs)
{
    QByteArray received;
    if (!m_port.isOpen()) {
        failNotOpen();
        return received;
    }
    m_pending += m_port.readAll();
    takePending(received, maxBytes);
    while (received.size() < maxBytes) {
        if (!m_port.waitForReadyRead(silenceTimeoutMs)) {
            // Silence ends a reply; only a real fault of the line counts as an error.
            const QSerialPort::SerialPortError error = m_port.error();
            if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError) {
                failWithPortError();
                return received;
            }
            break;
        }
        m_pending += m_port.readAll();
        takePending(received, maxBytes);
    }
    m_port.clearError();
    succeed();
    return received;
}

void SerialPort::flush()
{
    if (!m_port.isOpen()) {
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
    m_pending.clear();
    if (m_port.isOpen()) {
        m_port.clear(QSerialPort::Input);
        m_port.setDataTerminalReady(false);
        m_port.setRequestToSend(false);
        m_port.close();
    }
    m_port.clearError();
    succeed();
}

bool SerialPort::isOpen() const
{
    return m_port.isOpen();
}

void SerialPort::succeed()
{
    m_errorCode = 0;
    m_errorText.clear();
}

bool SerialPort::failWithPortError()
{
    m_errorCode =
        m_port.error() == QSerialPort::NoError ? QSerialPort::UnknownError : m_port.error();
    m_errorText = m_port.errorString();
    m_port.clearError();
    return false;
}

void SerialPort::failNotOpen()
{
    m_errorCode = QSerialPort::NotOpenError;
    m_errorText = QStringLiteral("Port not open");
}

bool SerialPort::drainOutput()
{
    while (m_port.bytesToWrite() > 0)
        if (!m_port.waitForBytesWritten(WriteTimeoutMs))
            return false;
    return true;
}

void SerialPort::takePending(QByteArray& into, int maxBytes)
{
    const qsizetype count = std::min<qsizetype>(maxBytes - into.size(), m_pending.size());
    into += m_pending.left(count);
    m_pending.remove(0, count);
}

} // namespace kvr
