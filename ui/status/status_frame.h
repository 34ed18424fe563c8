#pragma once

#include <QFrame>

#include <array>

class QGroupBox;
class QLabel;
class QScrollArea;

namespace kvr {

class CanvasImage;
class DrawGrid;
class ThhALed;

// The panel's live status on the TEST page: 64 inputs, 17 outputs, the four state lines, the GSM
// operator, credit and signal level, the battery level and seven indicators for each of 64
// wireless devices. The frame builds and places its LEDs and labels; the status block switches
// them. A status nothing refreshes any more is greyed, and the frame can be emptied again.
class TPannello : public QFrame
{
    Q_OBJECT

public:
    static constexpr int InputCount = 64;
    static constexpr int OutputCount = 17;
    static constexpr int StateCount = 4;
    static constexpr int DeviceCount = 64;
    static constexpr int DeviceColumnCount = 7; // T, S, C1 .. C5
    static constexpr int DeviceHeaderCount = 28;
    enum DeviceColumn
    {
        T,
        S,
        C1,
        C2,
        C3,
        C4,
        C5,
    };

    explicit TPannello(QWidget* parent = nullptr);

    // Greys the status shown (false) once nothing refreshes it, so that it is never taken for
    // the panel's present state; its values stay readable. The scroll bars stay usable.
    void setStatusLive(bool live);
    bool isStatusLive() const { return statusLive_; }
    // The frame as before any status: every LED dark, no operator, credit or levels, not greyed.
    void clearStatus();

    // The frame's own components, by their names.
    QGroupBox* GroupBox2 = nullptr;
    QScrollArea* ScrollBox_Inputs = nullptr;
    QGroupBox* GroupBox_Inputs = nullptr;
    DrawGrid* DrawGrid2 = nullptr;
    QScrollArea* ScrollBox_Outputs = nullptr;
    QGroupBox* GroupBox_Outputs = nullptr;
    DrawGrid* DrawGrid3 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QGroupBox* GroupBox_Gsm = nullptr;
    QLabel* Label_NomeOperatore_Label = nullptr;
    QLabel* Label_NomeOperatore = nullptr;
    QLabel* Label_Credito_Label = nullptr;
    QLabel* Label_Credito = nullptr;
    QLabel* Label_gsm_signal = nullptr;
    QFrame* Panel_GSM_SIGNAL = nullptr;
    CanvasImage* Image_GSM_SIGNAL = nullptr;
    QGroupBox* GroupBox_Battery = nullptr;
    QFrame* Panel_Battery = nullptr;
    CanvasImage* Image_BATTERY = nullptr;
    QGroupBox* GroupBox_Stato = nullptr;
    QLabel* Label_TamperCentrale = nullptr;
    QLabel* Label_TamperLinea = nullptr;
    QLabel* Label_TamperPeriferica = nullptr;
    QLabel* Label_Mancanza_AC = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    DrawGrid* DrawGrid1 = nullptr;

    // The LEDs and labels built in code; index i stands for input, output or device i + 1.
    std::array<ThhALed*, InputCount> InputLeds{};
    std::array<ThhALed*, OutputCount> OutputLeds{};
    std::array<QLabel*, InputCount> InputLabels{};
    std::array<QLabel*, OutputCount> OutputLabels{};
    std::array<QLabel*, DeviceCount> DeviceLabels{};
    std::array<std::array<ThhALed*, DeviceCount>, DeviceColumnCount> DeviceLeds{};
    std::array<QLabel*, DeviceHeaderCount> DeviceHeaderLabels{};
    std::array<ThhALed*, StateCount> StateLeds{};

private:
    void buildLayout();
    QWidget* buildInputs();
    QWidget* buildOutputs();
    QWidget* buildLevelsAndStates();
    QWidget* buildWireless();
    void placeStateLeds();
    void placeDeviceHeaders();
    void placeInputs();
    void placeOutputs();
    void placeDevices();
    void showTexts();

    bool statusLive_ = true;
};

} // namespace kvr
