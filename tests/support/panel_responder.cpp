/*
 * Simulates the panel's side of the frame protocol in memory: take collects the program's bytes,
 * takeFrames cuts them into frames and sets malformed ones aside, replyTo picks a queued raw
 * reply, a fault or a normal answer, and dataFor serves login, status and part blocks or stores
 * writes in the part images. All state sits behind one mutex, so setters and queries may run on a
 * thread other than the one calling take. Malformed input gathered during the run fails the test
 * in the destructor unless expectMalformedRequests was called.
 */
#include "panel_responder.h"

#include "protocol/panel_frame.h"
#include "protocol/panel_parts.h"

#include <gtest/gtest.h>

namespace kvr::test {

namespace {

// The reply carries COMMAND1 and COMMAND2 of the request unchanged.
QByteArray replyFrame(const QByteArray& request, const QByteArray& data)
{
    // COMMAND1 is byte 3 and COMMAND2 is byte 4; request bytes 0x81 and 0x05 give the word 0x8105.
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

// A serial line takes ten bit times for each byte: start, eight data bits, stop.
qint64 wireMicroseconds(qsizetype bytes, int baudRate)
{
    // For example, 20 bytes at 9600 baud take 20 * 10 * 1000000 / 9600 = 20833 microseconds; a
    // speed of 0 or less means no delay.
    return baudRate > 0 ? bytes * 10 * 1000000 / baudRate : 0;
}

} // namespace

PanelResponder::~PanelResponder()
{
    std::lock_guard lock(mutex_);
    // Bytes still waiting here never completed a frame, so they count as malformed before the
    // check below.
    if (!incoming_.isEmpty())
        recordMalformed("an unfinished frame", incoming_);
    if (!malformed_.isEmpty() && !malformedExpected_)
        ADD_FAILURE() << "The simulated panel received what the program should never send:\n"
                      << malformed_.join(QLatin1Char('\n')).toStdString();
}

std::vector<PanelResponder::Answer> PanelResponder::take(const QByteArray& bytes)
{
    std::vector<Answer> answers;
    std::lock_guard lock(mutex_);
    incoming_ += bytes;
    takeFrames(answers);
    return answers;
}

void PanelResponder::setPassword(const QByteArray& password)
{
    std::lock_guard lock(mutex_);
    password_ = zeroPadded(password, 6);
}

void PanelResponder::setLoginReplies(std::uint8_t whenRight, std::uint8_t whenWrong)
{
    std::lock_guard lock(mutex_);
    loginRight_ = whenRight;
    loginWrong_ = whenWrong;
}

void PanelResponder::setStatus(const QByteArray& status)
{
    std::lock_guard lock(mutex_);
    status_ = zeroPadded(status, StatusSize);
}

void PanelResponder::setPanelType(std::uint8_t type)
{
    std::lock_guard lock(mutex_);
    panelType_ = type;
}

void PanelResponder::setPartImage(int part, const QByteArray& blocks)
{
    std::lock_guard lock(mutex_);
    images_[part] = blocks;
}

QByteArray PanelResponder::partImage(int part) const
{
    std::lock_guard lock(mutex_);
    const auto found = images_.find(part);
    return found == images_.end() ? QByteArray() : found->second;
}

void PanelResponder::setBlockSize(int part, int size)
{
    std::lock_guard lock(mutex_);
    blockSizes_[part] = size;
}

void PanelResponder::setFault(Fault fault, int fromRequest)
{
    std::lock_guard lock(mutex_);
    fault_ = fault;
    faultFrom_ = fromRequest;
}

void PanelResponder::queueRawReply(const QByteArray& bytes)
{
    std::lock_guard lock(mutex_);
    rawReplies_.push_back(bytes);
}

QByteArray PanelResponder::writtenBlock(int part, int block) const
{
    std::lock_guard lock(mutex_);
    const auto found = written_.find({part, block});
    return found == written_.end() ? QByteArray() : found->second;
}

int PanelResponder::requestCount() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(requests_.size());
}

QList<QByteArray> PanelResponder::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

void PanelResponder::setLineSpeed(int baudRate)
{
    std::lock_guard lock(mutex_);
    baudRate_ = baudRate;
}

QStringList PanelResponder::malformedRequests() const
{
    std::lock_guard lock(mutex_);
    return malformed_;
}

void PanelResponder::expectMalformedRequests()
{
    std::lock_guard lock(mutex_);
    malformedExpected_ = true;
}

void PanelResponder::takeFrames(std::vector<Answer>& answers)
{
    using namespace PanelFrameLayout;
    for (;;) {
        // Anything before the first STX, or everything when there is none, is dropped and
        // recorded; what remains starts with STX.
        const qsizetype start = incoming_.indexOf(char(Stx));
        const qsizetype stray = start < 0 ? incoming_.size() : start;
        if (stray > 0) {
            recordMalformed("bytes outside a frame", incoming_.left(stray));
            incoming_.remove(0, stray);
        }
        // DATALENGTH sits in byte 2, so nothing can be judged until three bytes are here; a
        // partial frame waits in incoming_ for the next take.
        if (incoming_.size() < 3)
            return;
        const int length = byteAt(incoming_, 2) + Overhead;
        if (incoming_.size() < length)
            return;
        const QByteArray request = incoming_.left(length);
        incoming_.remove(0, length);
        // A frame with a bad end byte or checksum is dropped without an answer and is not counted
        // among the requests.
        if (byteAt(request, length - 1) != EndTx) {
            recordMalformed("a wrong length or end byte", request);
            continue;
        }
        if (FrameChecksum(request, length) != byteAt(request, length - 2)) {
            recordMalformed("a wrong checksum", request);
            continue;
        }
        requests_.append(request);
        // The index counts only good requests from 0, which is what setFault's fromRequest
        // compares against; a silent reply still yields an Answer, with an empty reply.
        const QByteArray reply = replyTo(request, static_cast<int>(requests_.size()) - 1);
        answers.push_back({reply, wireMicroseconds(request.size() + reply.size(), baudRate_)});
    }
}

void PanelResponder::recordMalformed(const char* what, const QByteArray& bytes)
{
    malformed_.append(QStringLiteral("after %1 good requests, %2: %3")
                          .arg(requests_.size())
                          .arg(QLatin1String(what), QString::fromLatin1(bytes.toHex(' '))));
}

QByteArray PanelResponder::replyTo(const QByteArray& request, int index)
{
    // A queued raw reply outranks both the fault and the normal answer, one per request.
    if (!rawReplies_.empty()) {
        const QByteArray raw = rawReplies_.front();
        rawReplies_.pop_front();
        return raw;
    }
    // Faults other than Silence and Refusal build the normal reply first and then alter it in
    // withFault.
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

QByteArray PanelResponder::dataFor(int part, int block, bool write, const QByteArray& data,
                                   bool faulty)
{
    if (part == PanelParts::Login && !write)
        return QByteArray(1, char(data == password_ ? loginRight_ : loginWrong_));
    const int size = blockSizes_.count(part) ? blockSizes_.at(part) : DefaultBlockSize;
    if (write) {
        // A write grows the image to cover its block and puts DATA there, padded or cut to the
        // block size; with size 64, block 2 fills bytes 128..191. The reply is a single zero byte.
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
    // images_[part] creates an empty image for a part never set, so its blocks read as zeros.
    return zeroPadded(images_[part].mid(block * size, size), size);
}

QByteArray PanelResponder::statusBlock(int block, bool wrongType) const
{
    // Works on a copy, so the wrong type never sticks in status_; a type of 10 is reported as 11.
    // Status blocks always use DefaultBlockSize, so block 3 of the 192 bytes comes back as 64
    // zeros.
    QByteArray status = status_;
    status[PanelTypeOffset] = char(wrongType ? panelType_ + 1 : panelType_);
    return zeroPadded(status.mid(block * DefaultBlockSize, DefaultBlockSize), DefaultBlockSize);
}

QByteArray PanelResponder::withFault(QByteArray reply) const
{
    const int last = static_cast<int>(reply.size()) - 1;
    switch (fault_) {
    case Fault::BadChecksum:
        reply[last - 1] = char(byteAt(reply, last - 1) ^ 0x01);
        break;
    case Fault::MissingStx:
        reply[0] = char(0x05);
        // The checksum is recomputed over the whole altered frame, so only the first byte is
        // wrong.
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
