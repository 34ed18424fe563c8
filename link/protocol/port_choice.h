#pragma once

#include <QString>

namespace kvr {

// The installer's choices in the port dialog, read afresh for every exchange.
class PortChoice
{
public:
    virtual ~PortChoice() = default;
    virtual QString chosenPortName() const = 0; // empty when no port has been chosen
    virtual int replyTimeoutMs() const = 0;     // 50 to 600
};

} // namespace kvr
