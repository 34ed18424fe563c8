/*
 * Runs request/reply exchanges with the panel over a serial port. The port is made lazily through
 * a port maker and opened on the chosen port name. Transact builds the request frame, logs it and
 * traces it, sends it, and then reads one reply within the chosen timeout. It checks that reply
 * and keeps its DATA for RxData and RxDataLength. Any exception becomes a Failed result with a
 * text. DATA that carries a password or codes is hidden in both the log and the trace.
 */
#include "panel_link.h"

#include "errors/error.h"
#include "exchange_result.h"
#include "frame_trace_lines.h"
#include "link_log.h"
#include "panel_frame.h"
#include "panel_parts.h"
#include "serial/serial_port.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace kvr {

namespace {

// Seven framing bytes plus one DATA byte; a login refusal is only recognised in a reply of exactly
// this size.
constexpr int LoginReplyLength = 8;

// A reply is valid when it has at least 3 bytes, starts with STX, ends with ETX, and its
// next-to-last byte matches the checksum taken over the bytes before it.
bool isValidReply(const QByteArray& reply)
{
    const int length = static_cast<int>(reply.size());
    return length >= 3 && FrameChecksum(reply, length) == byteAt(reply, length - 2) &&
           byteAt(reply, length - 1) == PanelFrameLayout::EndTx &&
           byteAt(reply, 0) == PanelFrameLayout::Stx;
}

// A refusal is a login reply whose first DATA byte is RefusalByte; any other valid reply counts as
// Done.
bool isLoginRefusal(const QByteArray& reply)
{
    return reply.size() == LoginReplyLength &&
           byteAt(reply, PanelFrameLayout::CommandTwoOffset) == PanelParts::Login &&
           byteAt(reply, PanelFrameLayout::DataOffset) == RefusalByte;
}

// The network password travels in the write request of its block and in the reply to its read;
// the users', the installer's and the reset codes in those of every block of their part.
bool carriesSecret(int part, int block)
{
    // SendFrame passes its command word here as the part number.
    return (part == PanelParts::Network && block == PanelParts::NetworkPasswordBlock) ||
           part == PanelParts::UserCodes;
}

// Shared by every PanelLink constructed without a maker of its own; by default it makes a
// SerialPort.
PanelLink::PortMaker& programPortMaker()
{
    static PanelLink::PortMaker maker = [] { return std::make_unique<SerialPort>(); };
    return maker;
}

} // namespace

// A null maker falls back to a copy of the program-wide one, so a later replaceProgramPortMaker
// does not affect this link. rxData_ starts as RxDataSize zeros, so RxData is zero before any
// reply arrives.
PanelLink::PanelLink(PortChoice& choice, FrameTraceView* trace, PortMaker makePort)
    : choice_(choice), trace_(trace),
      makePort_(makePort ? std::move(makePort) : programPortMaker()), rxData_(RxDataSize, '\0')
{}

// Returns the maker it replaces, so a test can put it back afterwards.
PanelLink::PortMaker PanelLink::replaceProgramPortMaker(PortMaker maker)
{
    return std::exchange(programPortMaker(), std::move(maker));
}

PanelLink::~PanelLink() = default;

// Returns an empty text on success, or when a port already exists. On failure, the new port is
// closed and dropped, so the next call starts again with a fresh port.
QString PanelLink::connectPort()
{
    if (!port_) {
        std::unique_ptr<SerialPort> port = makePort_();
        // The first failing step's text says what went wrong; later steps would hide it.
        const bool ready = port->open(choice_.chosenPortName()) && port->configure();
        if (!ready) {
            const QString text = port->lastErrorText();
            port->close();
            return text;
        }
        // Only a newly made port gets the queue size; a reopened one keeps its own.
        port->setReceiveQueueSize(ReceiveQueueSize);
        port_ = std::move(port);
    } else if (!port_->isOpen()) {
        port_->open(choice_.chosenPortName());
        port_->configure();
    }
    return {};
}

// Clearing the text first makes sure any text read afterwards belongs to this exchange.
int PanelLink::Transact(int part, int block, const QByteArray& data, bool write)
{
    lastErrorText_.clear();
    try {
        return exchange(part, block, data, write);
    } catch (const std::exception& error) {
        lastErrorText_ = errorText(error);
    } catch (...) {
        lastErrorText_ = QStringLiteral("Unexpected error during the exchange");
    }
    return ExchangeResult::Failed;
}

int PanelLink::exchange(int part, int block, const QByteArray& data, bool write)
{
    // A result of 0 means nothing was sent: there was no port, the port could not be opened, or
    // the port's send answered 0.
    if (SendFrame(data, static_cast<std::uint16_t>(part), static_cast<std::uint8_t>(block),
                  write) == 0) {
        // Nothing went out, so whatever the line holds cannot be this request's reply.
        if (port_)
            lastErrorText_ = port_->lastErrorText();
        if (lastErrorText_.isEmpty())
            lastErrorText_ = QStringLiteral("The request could not be sent");
        return ExchangeResult::Failed;
    }

    // Runs between the send and the receive when it is set.
    if (replyWait_)
        replyWait_();
    const QByteArray reply = port_->receive(ReplyCapacity, choice_.replyTimeoutMs());
    // Reply DATA is hidden only for reads, since a write's reply does not carry the secret back.
    const bool hideData = carriesSecret(part, block) && !write;
    qCDebug(kvrLink).noquote() << "RX" << FrameHexLine(reply, FrameTraceKind::Received, hideData);
    if (traceVisible())
        traceReceived(reply, hideData);
    // An invalid reply leaves rxData_ holding the previous valid reply's DATA.
    if (!isValidReply(reply))
        return ExchangeResult::NoValidReply;

    takeReplyData(reply);
    return isLoginRefusal(reply) ? ExchangeResult::Refused : ExchangeResult::Done;
}

// The frame is logged and traced before the port is set up, so a request that never leaves the
// program still shows in the log and the trace.
int PanelLink::SendFrame(const QByteArray& data, std::uint16_t commandWord, std::uint8_t block,
                         bool write)
{
    const QByteArray frame = PanelFrame(data, commandWord, block, write);
    const bool hideData = write && carriesSecret(commandWord, block);
    qCDebug(kvrLink).noquote() << "TX" << FrameHexLine(frame, FrameTraceKind::Sent, hideData);
    if (traceVisible())
        LogFrame(frame, static_cast<int>(frame.size()), FrameTraceKind::Sent, hideData);

    if (!port_) {
        // Sets the port up as the dialog's OK would; when that fails its text is the reason.
        const QString problem = connectPort();
        if (!port_) {
            lastErrorText_ = problem;
            return 0;
        }
    }
    // When this reopen fails, lastErrorText_ is not set here; exchange takes the port's own text
    // instead.
    if (!port_->isOpen() && !port_->open(choice_.chosenPortName()))
        return 0;
    return port_->send(frame);
}

void PanelLink::flush()
{
    if (port_)
        port_->flush();
}

bool PanelLink::portOpen() const
{
    return port_ && port_->isOpen();
}

bool PanelLink::portChosen() const
{
    return !choice_.chosenPortName().isEmpty();
}

void PanelLink::closePort()
{
    if (port_)
        port_->close();
}

bool PanelLink::traceVisible() const
{
    return trace_ && trace_->isTraceVisible();
}

// trace_ must be non-null; callers check traceVisible first. An empty reception adds its single
// line without bringing the window forward.
void PanelLink::LogFrame(const QByteArray& bytes, int length, int kind, bool hideData)
{
    if (length <= 0) {
        trace_->appendTraceLines({NoBytesTraceLine()});
        return;
    }
    trace_->showTrace();
    trace_->appendTraceLines(FrameTraceLines(bytes, length, kind, hideData));
}

// The computed checksum is listed after the frame, so it can be compared with the CHKSUM line
// received.
void PanelLink::traceReceived(const QByteArray& reply, bool hideData)
{
    const int length = static_cast<int>(reply.size());
    LogFrame(reply, length, FrameTraceKind::Received, hideData);
    if (length > 0)
        trace_->appendTraceLines(
            {QStringLiteral("CHKSUM Calcolato: ") + TwoHexDigits(FrameChecksum(reply, length))});
}

// For example, a 20-byte reply that declares 40 DATA bytes has only 13 arrive, so 13 are kept. A
// 3-byte reply gives -4, which the clamp turns into 0.
void PanelLink::takeReplyData(const QByteArray& reply)
{
    using namespace PanelFrameLayout;
    // DATALENGTH is only the panel's word: the copy stops where the checksum and ETX came.
    const int arrived = static_cast<int>(reply.size()) - Overhead;
    rxDataLength_ =
        std::clamp(std::min(int(byteAt(reply, DataLengthOffset)), arrived), 0, int(RxDataSize));
    // Zero-filling first means the bytes past this reply's DATA read as zero, not as leftovers of
    // the previous reply.
    rxData_.fill('\0', RxDataSize);
    rxData_.replace(0, rxDataLength_, reply.mid(DataOffset, rxDataLength_));
}

} // namespace kvr
