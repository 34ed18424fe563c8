#pragma once

#include "protocol/frame_trace.h"
#include "protocol/panel_link.h"
#include "support/byte_values.h"
#include "support/chosen_port.h"
#include "support/qstring_printer.h"
#include "support/simulated_panel.h"

#include <gtest/gtest.h>

namespace kvr::test {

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
