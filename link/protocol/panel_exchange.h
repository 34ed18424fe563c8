#pragma once

#include <QByteArray>
#include <QString>

namespace kvr {

// One request/reply exchange with the panel, as the block codec sees it.
class PanelExchange
{
public:
    virtual ~PanelExchange() = default;

    // Sends one request frame for `part` and `block` carrying `data` and reads the reply.
    // Returns an ExchangeResult: Done for a valid reply, Refused, Failed or NoValidReply.
    virtual int Transact(int part, int block, const QByteArray& data, bool write) = 0;
    // The DATA bytes of the last valid reply, 132 bytes, zero past what the reply carried.
    virtual const QByteArray& RxData() const = 0;
    // How many DATA bytes the last valid reply carried (its DATALENGTH, at most the bytes
    // received), so that a reply too short for what it answers is not read as zeros.
    virtual int RxDataLength() const = 0;
    // Waits until every byte written has left the port.
    virtual void flush() = 0;
    // Why the last exchange Failed, in the port's words.
    virtual QString lastErrorText() const = 0;
};

} // namespace kvr
