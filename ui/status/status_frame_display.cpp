#include "status_frame_display.h"

#include "canvas_image.h"
#include "led.h"
#include "status_frame.h"

#include "grid/progress_bar.h"

#include <QAction>
#include <QLabel>
#include <QPainter>

namespace kvr {

namespace {

// The status block's device columns C1 .. C5, S, T as the frame's columns.
constexpr TPannello::DeviceColumn FrameColumns[] = {
    TPannello::C1, TPannello::C2, TPannello::C3, TPannello::C4,
    TPannello::C5, TPannello::S,  TPannello::T,
};

void showLevel(CanvasImage& image, QFrame& panel, const QString& caption, double value)
{
    const StatusFrameDisplay::LevelBar bar = StatusFrameDisplay::levelBar(caption, value);
    QPainter painter(&image.canvas());
    drawLevelBar(painter, image.canvas().rect(), panel.font(), bar.text, bar.value);
    painter.end();
    panel.repaint();
}

} // namespace

// The panel sends each level in three bits, which count past the five GSM or six battery steps
// a level has: a value beyond a full bar is no level the panel measured.
StatusFrameDisplay::LevelBar StatusFrameDisplay::levelBar(const QString& caption, double value)
{
    if (value > 100.0)
        return {QStringLiteral("Non disponibile"), 0.0F};
    return {progressBarText(caption, float(value)), float(value)};
}

StatusFrameDisplay::StatusFrameDisplay(TPannello& frame, const QAction& liveStatusSwitch)
    : frame_(frame), liveStatusSwitch_(liveStatusSwitch)
{
    // The live status ends with the switch: at the user's word, or when the link fails.
    QObject::connect(&liveStatusSwitch, &QAction::toggled, &frame, [&frame](bool running) {
        if (!running)
            frame.setStatusLive(false);
    });
}

TPannello& StatusFrameDisplay::frame()
{
    frame_.setStatusLive(liveStatusSwitch_.isChecked());
    return frame_;
}

void StatusFrameDisplay::setInputLed(int index, bool lit)
{
    frame().InputLeds.at(std::size_t(index))->ApplyValue(lit);
}

void StatusFrameDisplay::setOutputLed(int index, bool lit)
{
    frame().OutputLeds.at(std::size_t(index))->ApplyValue(lit);
}

void StatusFrameDisplay::setStateLed(int index, bool lit)
{
    frame().StateLeds.at(std::size_t(index))->ApplyValue(lit);
}

void StatusFrameDisplay::setDeviceLed(int device, int column, bool lit)
{
    const auto frameColumn = std::size_t(FrameColumns[column]);
    frame().DeviceLeds.at(frameColumn).at(std::size_t(device))->ApplyValue(lit);
}

void StatusFrameDisplay::showGsmLevel(double value)
{
    showLevel(*frame().Image_GSM_SIGNAL, *frame().Panel_GSM_SIGNAL, QStringLiteral("%"), value);
}

void StatusFrameDisplay::showBatteryLevel(double value)
{
    showLevel(*frame().Image_BATTERY, *frame().Panel_Battery, QString(), value);
}

void StatusFrameDisplay::setOperatorName(const QString& text)
{
    frame().Label_NomeOperatore->setText(text);
}

void StatusFrameDisplay::setCredit(const QString& text)
{
    frame().Label_Credito->setText(text);
}

} // namespace kvr
