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
    if (terminal_.isOpen())
        thread_ = std::thread([this] { serve(); });
}

SimulatedPanel::~SimulatedPanel()
{
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
}

void SimulatedPanel::setPassword(const QByteArray& password)
{
    std::lock_guard lock(mutex_);
    password_ = zeroPadded(password, 6);
}

void SimulatedPanel::setLoginReplies(std::uint8_t whenRight, std::uint8_t whenWrong)
{
    std::lock_guard lock(mutex_);
    loginRight_ = whenRight;
    loginWrong_ = whenWrong;
}

void SimulatedPanel::setStatus(const QByteArray& status)
{
    std::lock_guard lock(mutex_);
    status_ = zeroPadded(status, StatusSize);
}

void SimulatedPanel::setPanelType(std::uint8_t type)
{
    std::lock_guard lock(mutex_);
    panelType_ = type;
}

void SimulatedPanel::setPartImage(int part, const QByteArray& blocks)
{
    std::lock_guard lock(mutex_);
    images_[part] = blocks;
}

QByteArray SimulatedPanel::partImage(int part) const
{
    std::lock_guard lock(mutex_);
    const auto found = images_.find(part);
    return found == images_.end() ? QByteArray() : found->second;
}

void SimulatedPanel::setBlockSize(int part, int size)
{
    std::lock_guard lock(mutex_);
    blockSizes_[part] = size;
}

void SimulatedPanel::setFault(Fault fault, int fromRequest)
{
    std::lock_guard lock(mutex_);
    fault_ = fault;
    faultFrom_ = fromRequest;
}

void SimulatedPanel::queueRawReply(const QByteArray& bytes)
{
    std::lock_guard lock(mutex_);
    rawReplies_.push_back(bytes);
}

QByteArray SimulatedPanel::writtenBlock(int part, int block) const
{
    std::lock_guard lock(mutex_);
    const auto found = written_.find({part, block});
    return found == written_.end() ? QByteArray() : found->second;
}

int SimulatedPanel::requestCount() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(requests_.size());
}

QList<QByteArray> SimulatedPanel::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

// A pseudo-terminal moves bytes at once; a serial line takes ten bit times for each byte
// (start, eight data bits, stop), both ways.
void SimulatedPanel::waitForTheWire(qsizetype bytes, int baudRate)
{
    std::this_thread::sleep_for(std::chrono::microseconds(bytes * 10 * 1000000 / baudRate));
}

void SimulatedPanel::setLineSpeed(int baudRate)
{
    std::lock_guard lock(mutex_);
    baudRate_ = baudRate;
}

void SimulatedPanel::serve()
{
    while (!stopping_) {
        const QByteArray bytes = terminal_.read(PollMs);
        if (bytes.isEmpty())
            continue;
        incoming_ += bytes;
        takeFrames();
    }
}

void SimulatedPanel::takeFrames()
{
    using namespace PanelFrameLayout;
    for (;;) {
        const qsizetype start = incoming_.indexOf(char(Stx));
        incoming_.remove(0, start < 0 ? incoming_.size() : start);
        if (incoming_.size() < 3)
            return;
        const int length = byteAt(incoming_, 2) + Overhead;
        if (incoming_.size() < length)
            return;
        const QByteArray request = incoming_.left(length);
        incoming_.remove(0, length);
        if (FrameChecksum(request, length) != byteAt(request, length - 2) ||
            byteAt(request, length - 1) != EndTx)
            continue;

        QByteArray reply;
        int baudRate = 0;
        {
            std::lock_guard lock(mutex_);
            requests_.append(request);
            reply = replyTo(request, static_cast<int>(requests_.size()) - 1);
            baudRate = baudRate_;
        }
        if (baudRate > 0)
            waitForTheWire(request.size() + reply.size(), baudRate);
        if (!reply.isEmpty())
            terminal_.write(reply);
    }
}

QByteArray SimulatedPanel::replyTo(const QByteArray& request, int index)
{
    if (!rawReplies_.empty()) {
        const QByteArray raw = rawReplies_.front();
        rawReplies_.pop_front();
        return raw;
    }
    const bool faulty = fault_ != Fault::None && index >= faultFrom_;
    if (faulty && fault_ == Fault::Silence)
        return {};
    if (faulty && fault_ == Fault::Refusal)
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
        return QByteArray(1, char(data == password_ ? loginRight_ : loginWrong_));
    const int size = blockSizes_.count(part) ? blockSizes_.at(part) : DefaultBlockSize;
    if (write) {
        written_[{part, block}] = data;
        QByteArray& image = images_[part];
        const int end = (block + 1) * size;
        if (image.size() < end)
            image.append(QByteArray(end - image.size(), '\0'));
        image.replace(block * size, size, zeroPadded(data, size));
        return QByteArray(1, '\0');
    }
    if (part == PanelParts::Status)
        return statusBlock(block, faulty && fault_ == Fault::WrongPanelType);
    return zeroPadded(images_[part].mid(block * size, size), size);
}

QByteArray SimulatedPanel::statusBlock(int block, bool wrongType) const
{
    QByteArray status = status_;
    status[PanelTypeOffset] = char(wrongType ? panelType_ + 1 : panelType_);
    return zeroPadded(status.mid(block * DefaultBlockSize, DefaultBlockSize), DefaultBlockSize);
}

QByteArray SimulatedPanel::withFault(QByteArray reply) const
{
    const int last = static_cast<int>(reply.size()) - 1;
    switch (fault_) {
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
