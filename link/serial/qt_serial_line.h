/*
 * Wraps one QSerialPort behind SerialLine, with each call passed straight to the matching
 * QSerialPort member, so that SerialPort's receive and error logic runs on a real port.
 */
#pragma once

#include "serial_line.h"

#include <QSerialPort>

namespace kvr {

// A serial line on a real port of the machine.
class QtSerialLine : public SerialLine
{
public:
    bool open(const QString& portName) override;
    void close() override { port_.close(); }
    bool isOpen() const override { return port_.isOpen(); }
    bool configure() override;
    void setModemLines(bool raised) override;
    void setReadBufferSize(qint64 bytes) override { port_.setReadBufferSize(bytes); }
    // QSerialPort::clear drops the bytes held for the direction named: input here, output in
    // discardOutput.
    void discardInput() override { port_.clear(QSerialPort::Input); }
    void discardOutput() override { port_.clear(QSerialPort::Output); }

    qint64 write(const QByteArray& bytes) override { return port_.write(bytes); }
    qint64 bytesToWrite() const override { return port_.bytesToWrite(); }
    bool waitForBytesWritten(int timeoutMs) override
    {
        return port_.waitForBytesWritten(timeoutMs);
    }
    QByteArray readAll() override { return port_.readAll(); }
    // Blocks the calling thread; on a timeout QSerialPort sets TimeoutError, which
    // SerialPort::receive reads as the silence that ends a reply.
    bool waitForReadyRead(int timeoutMs) override { return port_.waitForReadyRead(timeoutMs); }

    QSerialPort::SerialPortError error() const override { return port_.error(); }
    QString errorString() const override { return port_.errorString(); }
    void clearError() override { port_.clearError(); }

private:
    // Held by value, so the port goes with the line.
    QSerialPort port_;
};

} // namespace kvr
