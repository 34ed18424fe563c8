/*
 * Adapts a QSerialPort to SerialLine, opening it read-write and applying the panel's fixed line
 * format.
 */
#include "qt_serial_line.h"

namespace kvr {

bool QtSerialLine::open(const QString& portName)
{
    port_.setPortName(portName);
    return port_.open(QIODevice::ReadWrite);
}

bool QtSerialLine::configure()
{
    // The chain stops at the first setting the port rejects, leaving the later settings unapplied.
    return port_.setBaudRate(QSerialPort::Baud19200) && port_.setDataBits(QSerialPort::Data8) &&
           port_.setParity(QSerialPort::NoParity) && port_.setStopBits(QSerialPort::OneStop) &&
           port_.setFlowControl(QSerialPort::NoFlowControl);
}

void QtSerialLine::setModemLines(bool raised)
{
    port_.setDataTerminalReady(raised);
    port_.setRequestToSend(raised);
}

} // namespace kvr
