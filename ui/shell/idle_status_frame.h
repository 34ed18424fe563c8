#pragma once

#include "codec/status_display.h"

namespace kvr {

// Where the live status goes until the TEST page has its LED frame: the status block is read
// and checked, and nothing is drawn.
class IdleStatusFrame : public StatusDisplay
{
public:
    void setInputLed(int, bool) override {}
    void setOutputLed(int, bool) override {}
    void setStateLed(int, bool) override {}
    void setDeviceLed(int, int, bool) override {}
    void showGsmLevel(double) override {}
    void showBatteryLevel(double) override {}
    void setOperatorName(const QString&) override {}
    void setCredit(const QString&) override {}
};

} // namespace kvr
