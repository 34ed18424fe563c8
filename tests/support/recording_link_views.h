#pragma once

#include "codec/status_display.h"
#include "engine/link_dialogs.h"
#include "engine/link_window.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

namespace kvr::test {

// The main window as the link drives it: the last state of every action and panel it touched.
struct RecordingLinkWindow : LinkWindow
{
    QMap<int, bool> actionsEnabled;
    QMap<int, bool> actionsChecked;
    QMap<int, int> actionImages;
    QMap<int, QString> statusTexts;
    int toolBarRepaints = 0;
    int panelTypeImage = -1;
    int linkImage = -1;
    int pageChanges = 0;
    QList<bool> windowEnabled; // every call, in order

    // Whether the last call left the window enabled; false before any.
    bool windowLeftEnabled() const { return !windowEnabled.isEmpty() && windowEnabled.last(); }

    void setActionEnabled(int action, bool enabled) override { actionsEnabled[action] = enabled; }
    bool isActionChecked(int action) const override { return actionsChecked.value(action); }
    void setActionChecked(int action, bool checked) override { actionsChecked[action] = checked; }
    void setActionImageIndex(int action, int index) override { actionImages[action] = index; }
    void repaintActionToolBar() override { ++toolBarRepaints; }
    void setStatusText(int panel, const QString& text) override { statusTexts[panel] = text; }
    void showPanelTypeImage(int index) override { panelTypeImage = index; }
    void showLinkImage(int index) override { linkImage = index; }
    void setWindowEnabled(bool enabled) override { windowEnabled.append(enabled); }
    void runPageChange() override { ++pageChanges; }
};

// The boxes a transfer shows, in order, and the answer to give its questions.
struct RecordingLinkDialogs : LinkDialogs
{
    QStringList boxes; // "warning: …", "message: …", "question: …"
    bool answerYes = false;
    int portDialogShown = 0;
    std::function<void()> whileAsking; // runs while a question is open

    void showWarning(const QString& text) override { boxes << QStringLiteral("warning: ") + text; }
    void showMessage(const QString& text) override { boxes << QStringLiteral("message: ") + text; }
    bool confirm(const QString& text) override
    {
        boxes << QStringLiteral("question: ") + text;
        if (whileAsking)
            whileAsking();
        return answerYes;
    }
    void showPortDialog() override { ++portDialogShown; }

    // The texts of the boxes of one kind ("warning", "message", "question"), in order.
    QStringList boxesOf(const QString& kind) const
    {
        const QString prefix = kind + QStringLiteral(": ");
        QStringList texts;
        for (const QString& box : boxes)
            if (box.startsWith(prefix))
                texts << box.mid(prefix.size());
        return texts;
    }
};

// The progress dialog's lines and bars.
struct RecordingProgress : TransferProgress
{
    QStringList lines;
    bool visible = false;
    QPair<int, int> partBar;  // maximum, position
    QPair<int, int> blockBar; // maximum, position

    void showProgress() override
    {
        if (!visible)
            lines.clear();
        visible = true;
    }
    void hideProgress() override { visible = false; }
    void appendProgressLine(const QString& line) override { lines << line; }
    void setPartProgress(int maximum, int position) override { partBar = {maximum, position}; }
    void setBlockProgress(int maximum, int position) override { blockBar = {maximum, position}; }
};

// The status frame: the last value of every LED, level and text.
struct RecordingStatusDisplay : StatusDisplay
{
    QMap<int, bool> inputs;
    QMap<int, bool> outputs;
    QMap<int, bool> states;
    QMap<QPair<int, int>, bool> devices; // (device, column)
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
