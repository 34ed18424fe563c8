#pragma once

#include "protocol/frame_trace.h"
#include "protocol/panel_link.h"
#include "support/byte_values.h"
#include "support/chosen_port.h"
#include "support/in_process_line.h"
#include "support/panel_responder.h"
#include "support/qstring_printer.h"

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

// A link set up on a simulated panel's in-process line, as after a successful OK.
class PanelLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        choice.name = InProcessLine::portName();
        ASSERT_EQ(link.connectPort(), QString());
    }

    PanelResponder panel;
    InProcessLine line{panel};
    ChosenPort choice;
    RecordedTrace trace;
    PanelLink link{choice, &trace, line.portMaker()};
};

} // namespace kvr::test
