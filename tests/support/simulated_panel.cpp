#include "simulated_panel.h"

#include "protocol/panel_frame.h"
#include "protocol/panel_parts.h"

#include <chrono>

namespace kvr::test {

namespace {

constexpr int PollMs = 10;

// The reply carries COMMAND1 and COMMAND2 of the request unchanged.
QByteArray replyFrame(const QByteArray& request, const QByteArray& data)
{
    const auto commandWord =
        static_cast<std::uint16_t>(byteAt(request, 3) << 8 | byteAt(request, 4));
    return PanelFrame(data, commandWord, 0, false);
}

QByteArray zeroPadded(const QByteArray& bytes, int size)
{
    QByteArray result = bytes.left(size);
    result.append(QByteArray(size - result.size(), '\0'));
    return result;
}

} // namespace

SimulatedPanel::SimulatedPanel()
{
    if (m_terminal.isOpen())
        m_thread = std::thread([this] { serve(); });
}

SimulatedPanel::~SimulatedPanel()
{
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
}

void SimulatedPanel::setPassword(const QByteArray& password)
{
    std::lock_guard lock(m_mutex);
    m_password = zeroPadded(password, 6);
}

void SimulatedPanel::setLoginReplies(std::uint8_t whenRight, std::uint8_t whenWrong)
{
    std::lock_guard lock(m_mutex);
    m_loginRight = whenRight;
    m_loginWrong = whenWrong;
}

void SimulatedPanel::setStatus(const QByteArray& status)
{
    std::lock_guard lock(m_mutex);
    m_status = zeroPadded(status, StatusSize);
}

void SimulatedPanel::setPanelType(std::uint8_t type)
{
    std::lock_guard lock(m_mutex);
    m_panelType = type;
}

void SimulatedPanel::setPartImage(int part, const QByteArray& blocks)
{
    std::lock_guard lock(m_mutex);
    m_images[part] = blocks;
}

void SimulatedPanel::setBlockSize(int part, int size)
{
    std::lock_guard lock(m_mutex);
    m_blockSizes[part] = size;
}

void SimulatedPanel::setFault(Fault fault, int fromRequest)
{
    std::lock_guard lock(m_mutex);
    m_fault = fault;
    m_faultFrom = fromRequest;
}

void SimulatedPanel::queueRawReply(const QByteArray& bytes)
{
    std::lock_guard lock(m_mutex);
    m_rawReplies.push_back(bytes);
}

QByteArray SimulatedPanel::writtenBlock(int part, int block) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_written.find({part, block});
    return found == m_written.end() ? QByteArray() : found->second;
}

int SimulatedPanel::requestCount() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_requests.size());
}

QList<QByteArray> SimulatedPanel::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

// A pseudo-terminal moves bytes at once; a serial line takes ten bit times for each byte
// (start, eight data bits, stop), both ways.
void SimulatedPanel::waitForTheWire(qsizetype bytes, int baudRate)
{
    std::this_thread::sleep_for(std::chrono::microseconds(bytes * 10 * 1000000 / baudRate));
}

void SimulatedPanel::setLineSpeed(int baudRate)
{
    std::lock_guard lock(m_mutex);
    m_baudRate = baudRate;
}

void SimulatedPanel::serve()
{
    while (!m_stopping) {
        const QByteArray bytes = m_terminal.read(PollMs);
        if (bytes.isEmpty())
            continue;
        m_incoming += bytes;
        takeFrames();
    }
}

void SimulatedPanel::takeFrames()
{
    using namespace PanelFrameLayout;
    for (;;) {
        const qsizetype start = m_incoming.indexOf(char(Stx));
        m_incoming.remove(0, start < 0 ? m_incoming.size() : start);
        if (m_incoming.size() < 3)
            return;
        const int length = byteAt(m_incoming, 2) + Overhead;
        if (m_incoming.size() < length)
            return;
        const QByteArray request = m_incoming.left(length);
        m_incoming.remove(0, length);
        if (FrameChecksum(request, length) != byteAt(request, length - 2) ||
            byteAt(request, length - 1) != EndTx)
            continue;

        QByteArray reply;
        int baudRate = 0;
        {
            std::lock_guard lock(m_mutex);
            m_requests.append(request);
            reply = replyTo(request, static_cast<int>(m_requests.size()) - 1);
            baudRate = m_baudRate;
        }
        if (baudRate > 0)
            waitForTheWire(request.size() + reply.size(), baudRate);
        if (!reply.isEmpty())
            m_terminal.write(reply);
    }
}

QByteArray SimulatedPanel::replyTo(const QByteArray& request, int index)
{
    if (!m_rawReplies.empty()) {
        const QByteArray raw = m_rawReplies.front();
        m_rawReplies.pop_front();
        return raw;
    }
    const bool faulty = m_fault != Fault::None && index >= m_faultFrom;
    if (faulty && m_fault == Fault::Silence)
        return {};
    if (faulty && m_fault == Fault::Refusal)
        return replyFrame(request, QByteArray(1, char(RefusalByte)));

    const std::uint8_t command1 = byteAt(request, 3);
    const bool write = command1 & PanelFrameLayout::WriteBit;
    const QByteArray data = request.mid(PanelFrameLayout::DataOffset, byteAt(request, 2));
    const int part = byteAt(request, 4);
    // The event log asks for its block in DATA; every other part in COMMAND1.
    const int block = part == PanelParts::EventLog && !write && !data.isEmpty()
                          ? byteAt(data, 0)
                          : command1 & ~PanelFrameLayout::WriteBit;
    QByteArray reply = replyFrame(request, dataFor(part, block, write, data, faulty));
    return faulty ? withFault(reply) : reply;
}

QByteArray SimulatedPanel::dataFor(int part, int block, bool write, const QByteArray& data,
                                   bool faulty)
{
    if (part == PanelParts::Login && !write)
        return QByteArray(1, char(data == m_password ? m_loginRight : m_loginWrong));
    const int size = m_blockSizes.count(part) ? m_blockSizes.at(part) : DefaultBlockSize;
    if (write) {
        m_written[{part, block}] = data;
        QByteArray& image = m_images[part];
        const int end = (block + 1) * size;
        if (image.size() < end)
            image.append(QByteArray(end - image.size(), '\0'));
        image.replace(block * size, size, zeroPadded(data, size));
        return QByteArray(1, '\0');
    }
    if (part == PanelParts::Status)
        return statusBlock(block, faulty && m_fault == Fault::WrongPanelType);
    return zeroPadded(m_images[part].mid(block * size, size), size);
}

QByteArray SimulatedPanel::statusBlock(int block, bool wrongType) const
{
    QByteArray status = m_status;
    status[PanelTypeOffset] = char(wrongType ? m_panelType + 1 : m_panelType);
    return zeroPadded(status.mid(block * DefaultBlockSize, DefaultBlockSize), DefaultBlockSize);
}

QByteArray SimulatedPanel::withFault(QByteArray reply) const
{
    const int last = static_cast<int>(reply.size()) - 1;
    switch (m_fault) {
    case Fault::BadChecksum:
        reply[last - 1] = char(byteAt(reply, last - 1) ^ 0x01);
        break;
    case Fault::MissingStx:
        reply[0] = char(0x05);
        reply[last - 1] = char(FrameChecksum(reply, last + 1));
        break;
    case Fault::MissingEndByte:
        reply[last] = char(0x04);
        break;
    case Fault::CutShort:
        reply.truncate(2);
        break;
    default:
        break;
    }
    return reply;
}

} // namespace kvr::test
