#pragma once

#include <QString>

namespace kvr {

// What the transfer engine does with the port: whether a transfer can start, and closing it
// at every end.
class PortControl
{
public:
    virtual ~PortControl() = default;
    virtual bool portChosen() const = 0; // a port name has been chosen in the port dialog
    virtual bool hasPort() const = 0;    // the port has been set up by a successful OK
    virtual void closePort() = 0;        // the port object stays for the next transfer
};

} // namespace kvr
