#include "panel_link.h"

#include "errors/error.h"
#include "exchange_result.h"
#include "frame_trace_lines.h"
#include "panel_frame.h"
#include "panel_parts.h"
#include "serial/serial_port.h"

#include <algorithm>
#include <exception>

namespace kvr {

namespace {

constexpr int LoginReplyLength = 8;

bool isValidReply(const QByteArray& reply)
{
    const int length = static_cast<int>(reply.size());
    return length >= 3 && FrameChecksum(reply, length) == byteAt(reply, length - 2) &&
           byteAt(reply, length - 1) == PanelFrameLayout::EndTx &&
           byteAt(reply, 0) == PanelFrameLayout::Stx;
}

bool isLoginRefusal(const QByteArray& reply)
{
    return reply.size() == LoginReplyLength &&
           byteAt(reply, PanelFrameLayout::CommandTwoOffset) == PanelParts::Login &&
           byteAt(reply, PanelFrameLayout::DataOffset) == RefusalByte;
}

// The network password travels in the write request of its block and in the reply to its read.
bool carriesNetworkPassword(int part, int block)
{
    return part == PanelParts::Network && block == PanelParts::NetworkPasswordBlock;
}

} // namespace

PanelLink::PanelLink(PortChoice& choice, FrameTraceView* trace)
    : m_choice(choice), m_trace(trace), m_rxData(RxDataSize, '\0')
{}

PanelLink::~PanelLink() = default;

QString PanelLink::connectPort()
{
    if (!m_port) {
        auto port = std::make_unique<SerialPort>();
        // The first failing step's text says what went wrong; later steps would hide it.
        const bool ready = port->open(m_choice.chosenPortName()) && port->configure();
        if (!ready) {
            const QString text = port->lastErrorText();
            port->close();
            return text;
        }
        port->setReceiveQueueSize(ReceiveQueueSize);
        m_port = std::move(port);
    } else if (!m_port->isOpen()) {
        m_port->open(m_choice.chosenPortName());
        m_port->configure();
    }
    return {};
}

int PanelLink::Transact(int part, int block, const QByteArray& data, bool write)
{
    m_lastErrorText.clear();
    try {
        return exchange(part, block, data, write);
    } catch (const std::exception& error) {
        m_lastErrorText = errorText(error);
    } catch (...) {
        m_lastErrorText = QStringLiteral("Unexpected error during the exchange");
    }
    return ExchangeResult::Failed;
}

int PanelLink::exchange(int part, int block, const QByteArray& data, bool write)
{
    if (SendFrame(data, static_cast<std::uint16_t>(part), static_cast<std::uint8_t>(block),
                  write) == 0) {
        // Nothing went out, so whatever the line holds cannot be this request's reply.
        if (m_port)
            m_lastErrorText = m_port->lastErrorText();
        if (m_lastErrorText.isEmpty())
            m_lastErrorText = QStringLiteral("The request could not be sent");
        return ExchangeResult::Failed;
    }

    if (m_replyWait)
        m_replyWait();
    const QByteArray reply = m_port->receive(ReplyCapacity, m_choice.replyTimeoutMs());
    if (traceVisible())
        traceReceived(reply, carriesNetworkPassword(part, block) && !write);
    if (!isValidReply(reply))
        return ExchangeResult::NoValidReply;

    takeReplyData(reply);
    return isLoginRefusal(reply) ? ExchangeResult::Refused : ExchangeResult::Done;
}

int PanelLink::SendFrame(const QByteArray& data, std::uint16_t commandWord, std::uint8_t block,
                         bool write)
{
    const QByteArray frame = PanelFrame(data, commandWord, block, write);
    if (traceVisible())
        LogFrame(frame, static_cast<int>(frame.size()), FrameTraceKind::Sent,
                 write && carriesNetworkPassword(commandWord, block));

    if (!m_port) {
        // Sets the port up as the dialog's OK would; when that fails its text is the reason.
        const QString problem = connectPort();
        if (!m_port) {
            m_lastErrorText = problem;
            return 0;
        }
    }
    if (!m_port->isOpen() && !m_port->open(m_choice.chosenPortName()))
        return 0;
    return m_port->send(frame);
}

void PanelLink::flush()
{
    if (m_port)
        m_port->flush();
}

bool PanelLink::portChosen() const
{
    return !m_choice.chosenPortName().isEmpty();
}

void PanelLink::closePort()
{
    if (m_port)
        m_port->close();
}

bool PanelLink::traceVisible() const
{
    return m_trace && m_trace->isTraceVisible();
}

void PanelLink::LogFrame(const QByteArray& bytes, int length, int kind, bool hideData)
{
    if (length <= 0) {
        m_trace->appendTraceLines({NoBytesTraceLine()});
        return;
    }
    m_trace->showTrace();
    m_trace->appendTraceLines(FrameTraceLines(bytes, length, kind, hideData));
}

void PanelLink::traceReceived(const QByteArray& reply, bool hideData)
{
    const int length = static_cast<int>(reply.size());
    LogFrame(reply, length, FrameTraceKind::Received, hideData);
    if (length > 0)
        m_trace->appendTraceLines(
            {QStringLiteral("CHKSUM Calcolato: ") + TwoHexDigits(FrameChecksum(reply, length))});
}

void PanelLink::takeReplyData(const QByteArray& reply)
{
    using namespace PanelFrameLayout;
    // DATALENGTH is only the panel's word: the copy stops where the checksum and ETX came.
    const int arrived = static_cast<int>(reply.size()) - Overhead;
    m_rxDataLength =
        std::clamp(std::min(int(byteAt(reply, DataLengthOffset)), arrived), 0, int(RxDataSize));
    m_rxData.fill('\0', RxDataSize);
    m_rxData.replace(0, m_rxDataLength, reply.mid(DataOffset, m_rxDataLength));
}

} // namespace kvr
