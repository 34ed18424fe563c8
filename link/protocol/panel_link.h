#pragma once

#include "frame_trace.h"
#include "panel_exchange.h"
#include "port_choice.h"
#include "port_control.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace kvr {

class SerialPort;

// The owner of the serial port and the request/reply exchange with the panel. The port is made
// by the first successful OK of the port dialog and kept until the link goes; it is open only
// while a transfer runs.
class PanelLink : public PanelExchange, public PortControl
{
public:
    static constexpr int ReplyCapacity = 72; // every reply is shorter
    static constexpr int RxDataSize = 132;
    static constexpr int ReceiveQueueSize = 128;

    // Makes the port the link talks through; empty stands for the program's own maker.
    using PortMaker = std::function<std::unique_ptr<SerialPort>()>;

    // `trace` may be null: nothing is traced then.
    PanelLink(PortChoice& choice, FrameTraceView* trace, PortMaker makePort = {});
    ~PanelLink() override;

    // The port dialog's OK: makes and sets up the port on first use, opens and sets it up again
    // when it was closed, does nothing while it is open. Returns the port's error text when the
    // first set-up fails (the port is then forgotten), otherwise an empty text.
    QString connectPort();

    int Transact(int part, int block, const QByteArray& data, bool write) override;
    const QByteArray& RxData() const override { return rxData_; }
    int RxDataLength() const override { return rxDataLength_; }
    void flush() override;
    QString lastErrorText() const override { return lastErrorText_; }

    // Runs after each request has gone out, while the panel answers: the line keeps the reply,
    // which is only known to be complete after a silence, so work done here costs no time.
    void setReplyWait(std::function<void()> wait) { replyWait_ = std::move(wait); }

    // The maker of the ports of links made from now on without one of their own: a real port of
    // the machine until a test of the whole program puts another in its place. Returns the one
    // it replaces, for the test to put back; an empty maker would leave links without a port.
    static PortMaker replaceProgramPortMaker(PortMaker maker);

    bool portChosen() const override;
    bool hasPort() const override { return port_ != nullptr; }
    bool portOpen() const; // a transfer is using the port
    void closePort() override;

private:
    // Builds one request frame, traces it and writes it; returns how many bytes the port took.
    int SendFrame(const QByteArray& data, std::uint16_t commandWord, std::uint8_t block,
                  bool write);
    int exchange(int part, int block, const QByteArray& data, bool write);
    bool traceVisible() const;
    // `hideData`: the frame's DATA is a password or codes and is shown as "*".
    void LogFrame(const QByteArray& bytes, int length, int kind, bool hideData = false);
    void traceReceived(const QByteArray& reply, bool hideData);
    void takeReplyData(const QByteArray& reply);

    PortChoice& choice_;
    FrameTraceView* trace_;
    PortMaker makePort_;
    std::unique_ptr<SerialPort> port_;
    QByteArray rxData_;
    int rxDataLength_ = 0;
    QString lastErrorText_;
    std::function<void()> replyWait_;
};

} // namespace kvr
