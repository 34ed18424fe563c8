#pragma once

#include "protocol/port_choice.h"

#include <QString>

#include <stdexcept>

namespace kvr::test {

// The port dialog's choices as a test sets them.
class ChosenPort : public PortChoice
{
public:
    QString name;
    int timeoutMs = 250;
    bool failOnRead = false;
    const PortChoice* dialog = nullptr; // when set, the port is the one chosen there

    QString chosenPortName() const override { return dialog ? dialog->chosenPortName() : name; }
    int replyTimeoutMs() const override
    {
        if (failOnRead)
            throw std::runtime_error("time-out unreadable");
        return timeoutMs;
    }
};

} // namespace kvr::test
