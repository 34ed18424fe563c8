/*
 * Test doubles for the link's main window and its status frame that remember what the code under
 * test asked them to show instead of drawing it. RecordingLinkWindow keeps the last enabled state
 * of each action and the last text of each status panel, counts toolbar repaints and logs every
 * window-enable call in order. Its checked-state query returns false, its caption is empty, and
 * its image, checked-state and page calls do nothing. RecordingStatusDisplay keeps the last value
 * of each LED, of each device-and-column pair, and of each level and text, for a test to read
 * after the run.
 */
#pragma once

#include "codec/status_display.h"
#include "engine/link_window.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

namespace kvr::test {

// The main window as the link drives it: the last state of every action and panel it touched.
struct RecordingLinkWindow : LinkWindow
{
    QMap<int, bool> actionsEnabled;
    QMap<int, QString> statusTexts;
    int toolBarRepaints = 0;
    QList<bool> windowEnabled; // every call, in order

    void setActionEnabled(int action, bool enabled) override { actionsEnabled[action] = enabled; }
    bool isActionChecked(int) const override { return false; }
    void setActionChecked(int, bool) override {}
    void setActionImageIndex(int, int) override {}
    void repaintActionToolBar() override { ++toolBarRepaints; }
    void setStatusText(int panel, const QString& text) override { statusTexts[panel] = text; }
    void showPanelTypeImage(int) override {}
    void showLinkImage(int) override {}
    void setWindowEnabled(bool enabled) override { windowEnabled.append(enabled); }
    void runPageChange() override {}
    QString caption() const override { return QString(); }
};

// The status frame: the last value of every LED, level and text.
struct RecordingStatusDisplay : StatusDisplay
{
    QMap<int, bool> inputs;
    QMap<int, bool> outputs;
    QMap<int, bool> states;
    QMap<QPair<int, int>, bool> devices; // (device, column)
    // Both levels start at -1, so a level that was never shown stays distinct from one shown as
    // zero.
    double gsm = -1;
    double battery = -1;
    QString operatorName;
    QString credit;

    void setInputLed(int index, bool lit) override { inputs[index] = lit; }
    void setOutputLed(int index, bool lit) override { outputs[index] = lit; }
    void setStateLed(int index, bool lit) override { states[index] = lit; }
    void setDeviceLed(int device, int column, bool lit) override
    {
        devices[{device, column}] = lit;
    }
    void showGsmLevel(double value) override { gsm = value; }
    void showBatteryLevel(double value) override { battery = value; }
    void setOperatorName(const QString& text) override { operatorName = text; }
    void setCredit(const QString& text) override { credit = text; }
};

} // namespace kvr::test
