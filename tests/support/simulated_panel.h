#pragma once

#include "pseudo_terminal.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace kvr::test {

// A panel on the far side of a pseudo-terminal, answering from its own thread. It reads request
// frames (one with a wrong checksum or end byte is ignored), answers the login, the status
// blocks and every part's blocks from memory images, keeps the blocks written to it, and can
// be told to misbehave. Each reply is written in one go once its request is complete. The reply
// frame is STX, ADDRESS 0, DATALENGTH, COMMAND1 and COMMAND2 of the request, DATA, checksum, ETX.
class SimulatedPanel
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

    static constexpr int StatusSize = 192;
    static constexpr int PanelTypeOffset = 60;
    static constexpr int DefaultBlockSize = 64;

    SimulatedPanel();
    ~SimulatedPanel();
    SimulatedPanel(const SimulatedPanel&) = delete;
    SimulatedPanel& operator=(const SimulatedPanel&) = delete;

    // The device path the program opens.
    QString slavePath() const { return terminal_.slavePath(); }
    bool isRunning() const { return terminal_.isOpen(); }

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

private:
    void serve();
    static void waitForTheWire(qsizetype bytes, int baudRate);
    void takeFrames();
    QByteArray replyTo(const QByteArray& request, int index);
    QByteArray dataFor(int part, int block, bool write, const QByteArray& data, bool faulty);
    QByteArray statusBlock(int block, bool wrongType) const;
    QByteArray withFault(QByteArray reply) const;

    PseudoTerminal terminal_;
    QByteArray incoming_;

    mutable std::mutex mutex_;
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

    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

} // namespace kvr::test
