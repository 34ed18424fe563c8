#pragma once

#include <QByteArray>
#include <QSerialPort>
#include <QString>

namespace kvr {

// The device under SerialPort: what it needs of a serial line and no more, so that the receive
// logic (the silence that ends a reply, the bytes kept for the next receive) runs unchanged on
// the real port and on a line a test puts in its place. Failures are reported through error()
// and errorString() as QSerialPort reports them.
class SerialLine
{
public:
    virtual ~SerialLine() = default;

    virtual bool open(const QString& portName) = 0; // for reading and writing
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // 19200 baud, 8 data bits, no parity, one stop bit, no flow control.
    virtual bool configure() = 0;
    virtual void setModemLines(bool raised) = 0; // DTR and RTS together
    virtual void setReadBufferSize(qint64 bytes) = 0;
    virtual void discardInput() = 0;
    virtual void discardOutput() = 0;

    // Queues the bytes; returns how many were taken, -1 on a fault.
    virtual qint64 write(const QByteArray& bytes) = 0;
    virtual qint64 bytesToWrite() const = 0;
    virtual bool waitForBytesWritten(int timeoutMs) = 0;
    // The bytes the line holds now, without waiting.
    virtual QByteArray readAll() = 0;
    // Waits up to `timeoutMs` for bytes to come; false with TimeoutError when none came.
    virtual bool waitForReadyRead(int timeoutMs) = 0;

    virtual QSerialPort::SerialPortError error() const = 0;
    virtual QString errorString() const = 0;
    virtual void clearError() = 0;
};

} // namespace kvr
