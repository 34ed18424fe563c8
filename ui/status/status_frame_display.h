#pragma once

#include "codec/status_display.h"

namespace kvr {

class TPannello;

// Shows the panel's live status on the TEST page's status frame.
class StatusFrameDisplay : public StatusDisplay
{
public:
    explicit StatusFrameDisplay(TPannello& frame) : frame_(frame) {}

    void setInputLed(int index, bool lit) override;
    void setOutputLed(int index, bool lit) override;
    void setStateLed(int index, bool lit) override;
    void setDeviceLed(int device, int column, bool lit) override;
    void showGsmLevel(double value) override;
    void showBatteryLevel(double value) override;
    void setOperatorName(const QString& text) override;
    void setCredit(const QString& text) override;

private:
    TPannello& frame_;
};

} // namespace kvr
