#pragma once

#include "panel_responder.h"

#include "protocol/panel_link.h"
#include "serial/serial_line.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace kvr::test {

// A serial line inside the test's own process, from the program's SerialPort to a simulated
// panel. The panel answers as soon as a request is complete; its reply arrives at once, or after
// the time its line speed takes, on the line's own clock. Waiting on the line moves that clock
// instead of sleeping, so the reply time-out runs through the program's receive as on a real
// port while the machine's load changes nothing.
class InProcessLine
{
public:
    // A test's change to the bytes of a request on their way to the panel.
    using RequestHook = std::function<QByteArray(const QByteArray& request)>;

    explicit InProcessLine(PanelResponder& panel);
    ~InProcessLine();
    InProcessLine(const InProcessLine&) = delete;
    InProcessLine& operator=(const InProcessLine&) = delete;

    // The only name a port on this line opens by.
    static QString portName();
    // Ports on this line; the line must outlive them.
    std::unique_ptr<SerialPort> makePort();
    PanelLink::PortMaker portMaker();

    // Every request the program writes passes through `hook` before the panel sees it.
    void setRequestHook(RequestHook hook);
    // The time on the line's clock: every wait and every reply's way along the wire so far.
    qint64 elapsedMicroseconds() const { return nowMicroseconds_; }

private:
    class End;

    PanelResponder& panel_;
    RequestHook requestHook_;
    qint64 nowMicroseconds_ = 0;
};

} // namespace kvr::test
