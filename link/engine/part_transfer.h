#pragma once

#include <QStringList>

namespace kvr {

// The block codec as the transfer engine calls it: one block of one part per call.
class PartTransfer
{
public:
    virtual ~PartTransfer() = default;
    // Returns an ExchangeResult; may throw when a part's rows cannot be encoded or decoded.
    virtual int TransferPart(int part, int block, int direction) = 0;
    // Throws when the part's rows hold a value it cannot write; a write checks every part first.
    virtual void checkBeforeWrite(int part) = 0;
    // What the reads kept back from the tables and the user must hear of, once, when the
    // transfer ends; the list is empty afterwards.
    virtual QStringList takeNotices() { return {}; }
};

} // namespace kvr
