/*
 * Stands in for the panel link in tests. Each Transact call records its arguments in requests,
 * then takes the next queued reply, or a Done reply with no data when the queue is empty. A Done
 * reply's data is cut to 132 bytes and padded with zeros, so RxData keeps one fixed size while
 * RxDataLength gives the bytes the reply really had. flush calls are only counted.
 */
#pragma once

#include "protocol/exchange_result.h"
#include "protocol/panel_exchange.h"

#include <QByteArray>
#include <QList>

#include <deque>

namespace kvr::test {

// A panel that remembers every request and answers with the replies queued for it; with no
// reply queued it answers Done with no DATA.
class FakePanelExchange : public PanelExchange
{
public:
    struct Request
    {
        int part;
        int block;
        QByteArray data;
        bool write;
    };

    static constexpr int RxDataSize = 132;

    void queueReply(const QByteArray& data) { replies_.push_back({ExchangeResult::Done, data}); }
    void queueFailure(int result) { replies_.push_back({result, QByteArray()}); }

    int Transact(int part, int block, const QByteArray& data, bool write) override
    {
        requests.append({part, block, data, write});
        // The front is copied before it is popped; an empty queue yields a default Reply, whose
        // result is Done and whose data is empty.
        const Reply reply = replies_.empty() ? Reply{} : replies_.front();
        if (!replies_.empty())
            replies_.pop_front();
        // A failure leaves the previous reply's data and length in place. A Done reply of 10 bytes
        // gives a length of 10 and 122 padding zeros.
        if (reply.result == ExchangeResult::Done) {
            rxData_ = reply.data.left(RxDataSize);
            rxLength_ = static_cast<int>(rxData_.size());
            rxData_.append(RxDataSize - rxData_.size(), '\0');
        }
        return reply.result;
    }
    const QByteArray& RxData() const override { return rxData_; }
    int RxDataLength() const override { return rxLength_; }
    void flush() override { ++flushes; }
    QString lastErrorText() const override { return QString(); }

    QList<Request> requests;
    int flushes = 0;

private:
    struct Reply
    {
        int result = ExchangeResult::Done;
        QByteArray data;
    };

    std::deque<Reply> replies_;
    QByteArray rxData_ = QByteArray(RxDataSize, '\0');
    int rxLength_ = 0;
};

} // namespace kvr::test
