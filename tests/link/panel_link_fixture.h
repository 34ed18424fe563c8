#pragma once

#include "protocol/frame_trace.h"
#include "protocol/panel_link.h"
#include "protocol/port_choice.h"
#include "support/simulated_panel.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <stdexcept>

// Trace lines read as text in a failure message.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace kvr::test {

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (const int value : values)
        result.append(char(value));
    return result;
}

// The port dialog's choices as a test sets them. The time-out leaves the simulated panel's thread
// time to answer on a busy machine, so that only the tests of silence ever see it.
class ChosenPort : public PortChoice
{
public:
    QString name;
    int timeoutMs = 250;
    bool failOnRead = false;

    QString chosenPortName() const override { return name; }
    int replyTimeoutMs() const override
    {
        if (failOnRead)
            throw std::runtime_error("time-out unreadable");
        return timeoutMs;
    }
};

// A trace window that records what it is given.
class RecordedTrace : public FrameTraceView
{
public:
    bool visible = false;
    int timesShown = 0;
    QStringList lines;

    bool isTraceVisible() const override { return visible; }
    void showTrace() override { ++timesShown; }
    void appendTraceLines(const QStringList& added) override { lines += added; }
};

// A link set up on a simulated panel's pseudo-terminal, as after a successful OK.
class PanelLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(panel.isRunning());
        choice.name = panel.slavePath();
        ASSERT_EQ(link.connectPort(), QString());
    }

    SimulatedPanel panel;
    ChosenPort choice;
    RecordedTrace trace;
    PanelLink link{choice, &trace};
};

} // namespace kvr::test
