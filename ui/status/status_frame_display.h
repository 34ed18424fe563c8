#pragma once

#include "codec/status_display.h"

class QAction;

namespace kvr {

class TPannello;

// Shows the panel's status on the TEST page's status frame, which looks live only while the
// live status runs: while `liveStatusSwitch` (the main window's CONNETTI) is checked. The last
// status of a live status that has ended, however it ended, and one that another transfer read
// on its way stay greyed.
class StatusFrameDisplay : public StatusDisplay
{
public:
    StatusFrameDisplay(TPannello& frame, const QAction& liveStatusSwitch);

    void setInputLed(int index, bool lit) override;
    void setOutputLed(int index, bool lit) override;
    void setStateLed(int index, bool lit) override;
    void setDeviceLed(int device, int column, bool lit) override;
    void showGsmLevel(double value) override;
    void showBatteryLevel(double value) override;
    void setOperatorName(const QString& text) override;
    void setCredit(const QString& text) override;

    // What a level bar shows: its text and how full it is.
    struct LevelBar
    {
        QString text;
        float value = 0.0F;
    };
    // The bar of a level of `value` per cent drawn with `caption`.
    static LevelBar levelBar(const QString& caption, double value);

private:
    TPannello& frame(); // greyed unless the live status runs

    TPannello& frame_;
    const QAction& liveStatusSwitch_;
};

} // namespace kvr
