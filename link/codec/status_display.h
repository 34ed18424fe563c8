#pragma once

#include <QString>

namespace kvr {

// The live status frame and the status-bar panel the status block is shown on.
class StatusDisplay
{
public:
    virtual ~StatusDisplay() = default;
    virtual void setInputLed(int index, bool lit) = 0;  // 0 .. 63
    virtual void setOutputLed(int index, bool lit) = 0; // 0 .. 16
    // 0 panel tamper, 1 line tamper, 2 peripheral tamper, 3 mains failure.
    virtual void setStateLed(int index, bool lit) = 0;
    // device 0 .. 63; column 0 .. 6 for C1 .. C5, S, T.
    virtual void setDeviceLed(int device, int column, bool lit) = 0;
    virtual void showGsmLevel(double value) = 0;     // drawn with the caption "%"
    virtual void showBatteryLevel(double value) = 0; // drawn with no caption
    virtual void setOperatorName(const QString& text) = 0;
    virtual void setCredit(const QString& text) = 0;
};

} // namespace kvr
