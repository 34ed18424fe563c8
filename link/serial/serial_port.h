#pragma once

#include "serial_line.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace kvr {

// The serial line to the panel: blocking calls on the user-interface thread, failures reported
// through the last error code and text only, never thrown.
class SerialPort
{
public:
    // On a real port of the machine.
    SerialPort();
    // On the line given, which a test may put in the real port's place.
    explicit SerialPort(std::unique_ptr<SerialLine> line);
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens the named port, raises DTR and RTS and discards stale input. Returns whether it opened.
    bool open(const QString& portName);
    // 19200 baud, 8 data bits, no parity, one stop bit, no flow control; kept for later opens.
    bool configure();
    // The most bytes held on the way in before the line is left to the driver.
    void setReceiveQueueSize(int bytes);
    // Writes every byte and waits until they have gone; returns how many went (0 when the port is
    // closed or the write failed).
    int send(const QByteArray& bytes);
    // Bytes until `maxBytes` have come or the line has stayed silent for `silenceTimeoutMs`;
    // bytes past `maxBytes` are kept for the next call.
    QByteArray receive(int maxBytes, int silenceTimeoutMs);
    // Waits until every written byte has left the port.
    void flush();
    // Discards input, drops DTR and RTS and closes; the object can be opened again.
    void close();
    bool isOpen() const;

    int lastErrorCode() const { return errorCode_; }
    QString lastErrorText() const { return errorText_; }

private:
    void succeed();
    bool failWithPortError();
    void failNotOpen();
    // Waits until the written bytes have left; false when a wait runs out with bytes still queued.
    bool drainOutput();
    void takePending(QByteArray& into, int maxBytes);

    std::unique_ptr<SerialLine> line_;
    QByteArray pending_; // bytes read from the line that no receive has handed out yet
    int errorCode_ = 0;
    QString errorText_;
};

} // namespace kvr
