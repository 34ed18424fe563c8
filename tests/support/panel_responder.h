#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace kvr::test {

// What a panel answers, whatever carries the bytes: it takes request frames as the program sends
// them, answers the login, the status blocks and every part's blocks from memory images, keeps
// the blocks written to it, and can be told to misbehave. The reply frame is STX, ADDRESS 0,
// DATALENGTH, COMMAND1 and COMMAND2 of the request, DATA, checksum, ETX.
//
// A request the program should never send — a wrong checksum, a wrong length or end byte, bytes
// outside a frame, a frame left unfinished — gets no reply, is recorded, and fails the running
// test when the panel goes, unless the test said it sends one on purpose.
class PanelResponder
{
public:
    enum class Fault
    {
        None,
        Silence,        // no reply at all
        BadChecksum,    // the checksum byte is off by one bit
        MissingStx,     // byte 0 is not STX; the checksum is made over the altered frame
        MissingEndByte, // the last byte is not ETX; the checksum stays right
        Refusal,        // every request answered with the single DATA byte 0xFF
        WrongPanelType, // the status reports a type other than the configured one
        CutShort,       // only the first two bytes of the reply come
    };

    // The reply to one request, and how long a line of the panel's speed takes to carry both.
    struct Answer
    {
        QByteArray reply; // empty: silence
        qint64 wireMicroseconds = 0;
    };

    static constexpr int StatusSize = 192;
    static constexpr int PanelTypeOffset = 60;
    static constexpr int DefaultBlockSize = 64;

    PanelResponder() = default;
    virtual ~PanelResponder();
    PanelResponder(const PanelResponder&) = delete;
    PanelResponder& operator=(const PanelResponder&) = delete;

    // The bytes as they come from the program; an answer for each request they complete.
    std::vector<Answer> take(const QByteArray& bytes);

    // The remote-management password the login must carry, padded to six bytes with zeros.
    void setPassword(const QByteArray& password);
    // The login reply's DATA byte for a right and for a wrong password (0 and 0xFF at first).
    void setLoginReplies(std::uint8_t whenRight, std::uint8_t whenWrong);
    // The 192-byte status served as part 1; byte 60 is always the panel type.
    void setStatus(const QByteArray& status);
    void setPanelType(std::uint8_t type); // 10 at first
    // Block k of `part` is served from bytes k * S .. of `blocks`, zero past their end.
    void setPartImage(int part, const QByteArray& blocks);
    // What the panel holds for `part`: the image it was given, with every block written since.
    QByteArray partImage(int part) const;
    void setBlockSize(int part, int size);
    // The fault applies to every request from the `fromRequest`-th on (counting from 0).
    void setFault(Fault fault, int fromRequest = 0);
    // Stalls at a block: requests 0 .. request - 1 are answered, later ones meet silence.
    void stallFromRequest(int request) { setFault(Fault::Silence, request); }
    // The next request not yet answered gets exactly these bytes (none: silence) instead of its
    // reply; several queue up in order.
    void queueRawReply(const QByteArray& bytes);

    // Answers as slowly as a serial line of that speed would carry the request and the reply;
    // 0, the default, answers at once.
    void setLineSpeed(int baudRate);

    // The DATA of the last write request for that block; empty when none came.
    QByteArray writtenBlock(int part, int block) const;
    // The valid requests received so far, whole frames, in order.
    int requestCount() const;
    QList<QByteArray> requests() const;

    // What was wrong with each request the program should never have sent, with its bytes.
    QStringList malformedRequests() const;
    // The test sends malformed requests on purpose and looks at them itself.
    void expectMalformedRequests();

private:
    void takeFrames(std::vector<Answer>& answers);
    void recordMalformed(const char* what, const QByteArray& bytes);
    QByteArray replyTo(const QByteArray& request, int index);
    QByteArray dataFor(int part, int block, bool write, const QByteArray& data, bool faulty);
    QByteArray statusBlock(int block, bool wrongType) const;
    QByteArray withFault(QByteArray reply) const;

    mutable std::mutex mutex_;
    QByteArray incoming_;
    QByteArray password_ = QByteArray(6, '\0');
    std::uint8_t loginRight_ = 0;
    std::uint8_t loginWrong_ = 0xFF;
    QByteArray status_ = QByteArray(StatusSize, '\0');
    std::uint8_t panelType_ = 10;
    std::map<int, QByteArray> images_;
    std::map<int, int> blockSizes_;
    std::map<std::pair<int, int>, QByteArray> written_;
    int baudRate_ = 0;
    Fault fault_ = Fault::None;
    int faultFrom_ = 0;
    std::deque<QByteArray> rawReplies_;
    QList<QByteArray> requests_;
    QStringList malformed_;
    bool malformedExpected_ = false;
};

} // namespace kvr::test
