#pragma once

#include "panel_responder.h"
#include "pseudo_terminal.h"

#include <QString>

#include <atomic>
#include <thread>

namespace kvr::test {

// A panel on the far side of a pseudo-terminal, answering from its own thread: the real serial
// port talks to it as to a panel on a cable. Each reply is written in one go once its request is
// complete, after the time the panel's line speed takes to carry both.
class SimulatedPanel : public PanelResponder
{
public:
    SimulatedPanel();
    ~SimulatedPanel() override;

    // The device path the program opens.
    QString slavePath() const { return terminal_.slavePath(); }
    bool isRunning() const { return terminal_.isOpen(); }

private:
    void serve();

    PseudoTerminal terminal_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

} // namespace kvr::test
