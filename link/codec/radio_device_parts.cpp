#include "radio_device_parts.h"

#include "byte_text.h"
#include "part_layout.h"
#include "row_access.h"
#include "row_walk.h"
#include "wire_format.h"

#include "datamodule/configuration_tables.h"
#include "panel/panel_limits.h"
#include "texts/numbered_texts.h"
#include "texts/shared_texts.h"

#include <set>

namespace kvr {

namespace {

constexpr QStringView Devices = u"CDSet_DeviceRadio";
constexpr QStringView RadioZones = u"CDSet_ZoneRadio";

constexpr int DeviceSlots = 64;
constexpr int InputPositions = 5;

Table& devicesOf(CodecContext& context)
{
    return context.tables.table(Devices);
}

// The insert limit keeps the devices within the panel's 64; a row past them has no slot in any
// part and is left alone.
void rewriteDevices(Table& devices, const std::function<void(int row)>& decodeDevice)
{
    rewriteRows(devices, [&](int row) {
        if (row <= DeviceSlots)
            decodeDevice(row);
    });
}

QString inputNumberField(int position)
{
    return numberedText(QStringLiteral("_In"), position);
}

QString inputTextField(int position)
{
    return numberedText(QStringLiteral("_Input"), position);
}

// ---- names -------------------------------------------------------------------------------------

PartLayout names()
{
    PartLayout layout;
    layout.tables = {{Devices}};
    layout.gathered = true;
    layout.encode = [](CodecContext& context, QByteArray& block, int blockNumber) {
        Table& devices = devicesOf(context);
        visitBlockRows(devices, blockNumber, NameSlotsPerBlock, [&](int place) {
            putNameInSlot(block, place, textOf(devices, u"_Nome"));
        });
    };
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int) {
        Table& devices = devicesOf(context);
        rewriteDevices(devices, [&](int row) {
            setField(devices, u"_Nome", nameInSlot(bytes, row));
        });
    };
    return layout;
}

// ---- types -------------------------------------------------------------------------------------

constexpr int LastTypeCode = 9; // "Device sconosciuto"

// The type byte of the current device: the byte of its number, not of its row.
int typeByteOf(Table& devices)
{
    const int id = integerOf(devices, u"_ID");
    if (id < 1 || id > DeviceSlots)
        throw FieldError(devices, u"_ID",
                         QStringLiteral("device %1 has no type byte (devices are 1 to %2)")
                             .arg(id)
                             .arg(DeviceSlots));
    return id - 1;
}

// The panel learns the types; nothing is sent for them.
PartLayout types()
{
    PartLayout layout;
    layout.tables = {{Devices}};
    layout.writeSendsNothing = true;
    layout.decode = [](CodecContext& context, const QByteArray& block, int) {
        Table& devices = devicesOf(context);
        rewriteRows(devices, [&](int) {
            const int byte = readByte(block, typeByteOf(devices));
            const int type = byte > LastTypeCode ? 0 : byte;
            setField(devices, u"_Tipo", type);
            setField(devices, u"_NomeDevice", RadioDeviceTypeNames().at(type));
            // A slot the panel has no device in shows no inputs.
            if (byte == 0)
                for (int position = 1; position <= InputPositions; ++position)
                    setField(devices, inputTextField(position), QVariant());
        });
    };
    return layout;
}

// ---- levels and supervision --------------------------------------------------------------------

// A part the panel measures: one byte per device by row, read only; a write sends zeros.
PartLayout
measuredBytePerDevice(std::function<void(Table& devices, std::uint8_t byte)> decodeDevice)
{
    PartLayout layout;
    layout.tables = {{Devices}};
    layout.encode = [](CodecContext&, QByteArray&, int) {};
    layout.decode = [decodeDevice](CodecContext& context, const QByteArray& block, int) {
        Table& devices = devicesOf(context);
        rewriteDevices(devices, [&](int row) { decodeDevice(devices, readByte(block, row - 1)); });
    };
    return layout;
}

PartLayout levels()
{
    return measuredBytePerDevice([](Table& devices, std::uint8_t byte) {
        setField(devices, u"_Segnale", readNibble(byte, Nibble::High));
        setField(devices, u"_Batt", readNibble(byte, Nibble::Low));
    });
}

PartLayout supervision()
{
    return measuredBytePerDevice(
        [](Table& devices, std::uint8_t byte) { setField(devices, u"_Supervisione", int(byte)); });
}

// ---- input associations ------------------------------------------------------------------------

constexpr int AssociationBytes = 8; // five input numbers, then three zero bytes
constexpr int AssociationsPerBlock = 8;
constexpr int LargestInputNumber = 255;

// Numbers that do not fit their byte would reach the panel as other inputs.
void checkInputNumbers(CodecContext& context)
{
    Table& devices = devicesOf(context);
    visitRows(devices, [&](int row) {
        if (row > DeviceSlots)
            return;
        for (int position = 1; position <= InputPositions; ++position) {
            const QString field = inputNumberField(position);
            const int input = integerOf(devices, field);
            if (input < 0 || input > LargestInputNumber)
                throw FieldError(devices, field,
                                 QStringLiteral("input %1 cannot be sent (inputs are 0 to %2)")
                                     .arg(input)
                                     .arg(LargestInputNumber));
        }
    });
}

std::set<int> radioZoneNumbers(Table& zones)
{
    std::set<int> numbers;
    visitRows(zones, [&](int) { numbers.insert(integerOf(zones, u"_ID")); });
    return numbers;
}

// "ZONA 5 (Reed)" for an input that is a radio zone of the model; nothing for any other, so no
// device keeps the text of an association it no longer has. A position the device's type does
// not name shows an empty name, never another device's.
QVariant associationText(int input, int deviceType, int position, const std::set<int>& radioZones,
                         int maxInputs)
{
    if (input < 1 || input > maxInputs || !radioZones.contains(input))
        return {};
    QString name;
    GetRadioInputName(deviceType, position - 1, name);
    return QStringLiteral("ZONA %1 (%2)").arg(input).arg(name);
}

PartLayout inputAssociations()
{
    PartLayout layout;
    layout.tables = {{Devices}, {RadioZones}};
    layout.gathered = true;
    layout.checkBeforeWrite = checkInputNumbers;
    layout.encode = [](CodecContext& context, QByteArray& block, int blockNumber) {
        Table& devices = devicesOf(context);
        visitBlockRows(devices, blockNumber, AssociationsPerBlock, [&](int place) {
            for (int position = 1; position <= InputPositions; ++position)
                writeByte(
                    block, AssociationBytes * place + position - 1,
                    static_cast<std::uint8_t>(integerOf(devices, inputNumberField(position))));
        });
    };
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int) {
        Table& devices = devicesOf(context);
        const std::set<int> radioZones = radioZoneNumbers(context.tables.table(RadioZones));
        const int maxInputs = context.tables.panelLimits().MaxInputs;
        rewriteDevices(devices, [&](int row) {
            const int type = integerOf(devices, u"_Tipo");
            for (int position = 1; position <= InputPositions; ++position) {
                const int input = readByte(bytes, AssociationBytes * (row - 1) + position - 1);
                setField(devices, inputNumberField(position), input);
                setField(devices, inputTextField(position),
                         associationText(input, type, position, radioZones, maxInputs));
            }
        });
    };
    return layout;
}

} // namespace

void GetRadioInputName(int deviceType, int index, QString& name)
{
    const QStringList& names = RadioInputNames(deviceType);
    if (index >= 0 && index < names.size())
        name = names.at(index);
}

void addRadioDeviceParts(PartLayouts& layouts)
{
    layouts.add(37, names());
    layouts.add(38, types());
    layouts.add(39, levels());
    layouts.add(40, inputAssociations());
    layouts.add(41, supervision());
}

} // namespace kvr
