#pragma once

#include <QObject>
#include <QString>

class QModelIndex;
class QTableView;

namespace kvr {

class Field;
class TDM;
struct DrawnCell;
struct PageContext;

// The WIRELESS page: the wireless devices (DBGrid9) with their battery and signal level bars,
// their supervision, and the radio zone each of their channels is assigned to, picked from the
// radio zones (DBLookupComboBox1 .. DBLookupComboBox5 over `_Input1` .. `_Input5`). A device has
// as many channels as its type gives; the others stand for nothing on its row.
class WirelessPage : public QObject
{
    Q_OBJECT

public:
    WirelessPage(const PageContext& page, QObject* parent);

    void DBGrid9DrawColumnCell(DrawnCell& cell) const;
    void DBGrid9CellClick(const QModelIndex& index);
    // Names every radio zone after its input and the channel `channel` (1 to 5) of the current
    // device's type, before the zones are offered for that channel.
    void DBLookupComboBoxWirelessDropDown(int channel);
    // The chosen zone's number goes with its name into the device row.
    void DBLookupComboBoxCloseUp(Field& inputField);

    struct LevelBar
    {
        QString caption;
        float value;
    };
    static LevelBar batteryBar(int level);
    static LevelBar signalBar(int level);
    static QString supervisionText(int minutes);
    // The channels of a device type: `_Input1` .. `_Input`n are live.
    static int channelCount(int deviceType);

    // Names are typed for devices with a type; a channel the device has is picked.
    bool mayType(const QModelIndex& index) const;

private:
    void holdUnavailableText();

    TDM& dm_;
    QTableView& DBGrid9_;
};

} // namespace kvr
