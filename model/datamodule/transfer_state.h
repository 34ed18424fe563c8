#pragma once

namespace kvr {

// What the data module needs to know of the panel link.
class TransferState
{
public:
    virtual ~TransferState() = default;
    // A transfer has exchanged at least one block and has not ended.
    virtual bool transferActive() const = 0;
};

} // namespace kvr
