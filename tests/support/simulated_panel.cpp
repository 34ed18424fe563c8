/*
 * Runs a panel responder on its own thread behind a pseudo-terminal. The thread polls the
 * terminal, passes the bytes it reads to take(), and writes each answer's reply after sleeping for
 * its wire time. The destructor sets the stop flag and joins the thread.
 */
#include "simulated_panel.h"

#include <chrono>

namespace kvr::test {

namespace {

constexpr int PollMs = 10;

} // namespace

SimulatedPanel::SimulatedPanel()
{
    // Without an open terminal no thread starts, and the destructor has nothing to join.
    if (terminal_.isOpen())
        thread_ = std::thread([this] { serve(); });
}

SimulatedPanel::~SimulatedPanel()
{
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
}

void SimulatedPanel::serve()
{
    while (!stopping_) {
        // The short read timeout lets the loop notice stopping_ within about one poll.
        const QByteArray bytes = terminal_.read(PollMs);
        if (bytes.isEmpty())
            continue;
        for (const Answer& answer : take(bytes)) {
            // A pseudo-terminal moves bytes at once; the wait stands for the wire.
            std::this_thread::sleep_for(std::chrono::microseconds(answer.wireMicroseconds));
            if (!answer.reply.isEmpty())
                terminal_.write(answer.reply);
        }
    }
}

} // namespace kvr::test
