#include "peripherals_part.h"

#include "row_access.h"
#include "row_walk.h"
#include "wire_format.h"

#include "datamodule/configuration_tables.h"
#include "dataset/table.h"
#include "texts/numbered_texts.h"

#include <array>
#include <vector>

namespace kvr {

namespace {

constexpr int PeripheralsBlockSize = 60;
// The block has room for eight rows of every table and eight LED rows per key socket.
constexpr int PeripheralRowsInBlock = 8;

constexpr const char16_t* KeySocketTable = u"CDSet_Prese";
constexpr int LedsPerSocket = 4;

// One stretch of the block and the table whose rows it carries.
struct PeripheralGroup
{
    enum Kind
    {
        Enables,    // whether each row is present, one bit each in one byte
        GsmEnables, // as Enables, on the panel types that carry the GSM byte
        // Keypads and key sockets: the enable bits, then one half byte of sound options for
        // each, the odd device in the high half, the first option in the lowest bit of the half.
        Sounds,
        Leds, // a byte per LED of each key socket, a bit per LED row
    };

    Kind kind;
    const char16_t* table;
    int byte; // of the enable bits, or the first LED byte
    int soundBytes = 0;
    int sounds = 0;
};

// The whole block, in the order a read sets the tables: enabling an expansion runs its data
// rules.
constexpr std::array<PeripheralGroup, 8> PeripheralGroups{{
    {PeripheralGroup::GsmEnables, u"CDSet_ExpGSM", 0},
    {PeripheralGroup::Enables, u"CDSet_ExpIP", 4},
    {PeripheralGroup::Enables, u"CDSet_ExpIngressi", 3},
    {PeripheralGroup::Enables, u"CDSet_ExpUscite", 7},
    {PeripheralGroup::Sounds, u"CDSet_Tastiere", 11, 12, 4},
    {PeripheralGroup::Sounds, KeySocketTable, 19, 20, 3},
    {PeripheralGroup::Enables, u"CDSet_ExpRadio", 27},
    {PeripheralGroup::Leds, u"CDSet_Leds", 28},
}};

QString soundField(int sound)
{
    return numberedText(QStringLiteral("_Sound"), sound);
}

QString ledField(int led)
{
    return numberedText(QStringLiteral("_Led"), led);
}

// The panel types whose block leaves the GSM byte out.
bool carriesGsm(int panelType)
{
    return panelType != 1 && panelType != 2 && panelType != 7 && panelType != 8;
}

BitGroup bitsOf(const PeripheralGroup& group)
{
    return {group.byte, 1};
}

int soundByte(const PeripheralGroup& group, int device)
{
    return group.soundBytes + (device - 1) / 2;
}

Nibble soundHalf(int device)
{
    return device % 2 == 1 ? Nibble::High : Nibble::Low;
}

int ledByte(const PeripheralGroup& leds, int socket, int led)
{
    return leds.byte + LedsPerSocket * (socket - 1) + (led - 1);
}

// ---- writing ------------------------------------------------------------------------------

void encodeEnables(Table& table, QByteArray& bytes, const PeripheralGroup& group)
{
    visitRows(table, [&](int row) {
        if (row <= PeripheralRowsInBlock)
            writeBit(bytes, bitsOf(group), row, flagOf(table, u"_Enable"));
    });
}

void encodeSounds(Table& table, QByteArray& bytes, const PeripheralGroup& group)
{
    encodeEnables(table, bytes, group);
    visitRows(table, [&](int device) {
        if (device > PeripheralRowsInBlock)
            return;
        int sounds = 0;
        for (int sound = 0; sound < group.sounds; ++sound)
            sounds |= flagOf(table, soundField(sound + 1)) << sound;
        const int index = soundByte(group, device);
        writeByte(bytes, index, withNibble(readByte(bytes, index), soundHalf(device), sounds));
    });
}

void encodeLeds(Table& sockets, Table& leds, QByteArray& bytes, const PeripheralGroup& group)
{
    visitRows(sockets, [&](int socket) {
        if (socket > PeripheralRowsInBlock)
            return;
        visitRows(leds, [&](int row) {
            if (row > PeripheralRowsInBlock)
                return;
            for (int led = 1; led <= LedsPerSocket; ++led)
                writeBit(bytes, {ledByte(group, socket, led), 1}, row, flagOf(leds, ledField(led)));
        });
    });
}

// ---- reading ------------------------------------------------------------------------------

// Rows past the eighth have no bit and are read as not present.
bool enableBit(const QByteArray& bytes, const PeripheralGroup& group, int row)
{
    return bitsOf(group).holds(row) && readBit(bytes, bitsOf(group), row);
}

void decodeEnables(Table& table, const QByteArray& bytes, const PeripheralGroup& group)
{
    rewriteRows(table, [&](int row) { setField(table, u"_Enable", enableBit(bytes, group, row)); });
}

void decodeSounds(Table& table, const QByteArray& bytes, const PeripheralGroup& group)
{
    rewriteRows(table, [&](int device) {
        setField(table, u"_Enable", enableBit(bytes, group, device));
        if (device > PeripheralRowsInBlock)
            return;
        const int sounds = readNibble(readByte(bytes, soundByte(group, device)), soundHalf(device));
        for (int sound = 0; sound < group.sounds; ++sound)
            setField(table, soundField(sound + 1), bitOf(static_cast<std::uint8_t>(sounds), sound));
    });
}

// The LED rows of a socket past the eighth, and every LED row of a socket past the eighth, have
// no bits and keep their flags.
void decodeLeds(Table& sockets, Table& leds, const QByteArray& bytes, const PeripheralGroup& group)
{
    visitRows(sockets, [&](int socket) {
        if (socket > PeripheralRowsInBlock)
            return;
        rewriteRows(leds, [&](int row) {
            if (row > PeripheralRowsInBlock)
                return;
            for (int led = 1; led <= LedsPerSocket; ++led)
                setField(leds, ledField(led),
                         readBit(bytes, {ledByte(group, socket, led), 1}, row));
        });
    });
}

// The groups the panel type's block carries.
std::vector<const PeripheralGroup*> groupsOf(int panelType)
{
    std::vector<const PeripheralGroup*> groups;
    for (const PeripheralGroup& group : PeripheralGroups)
        if (group.kind != PeripheralGroup::GsmEnables || carriesGsm(panelType))
            groups.push_back(&group);
    return groups;
}

void encodeGroup(ConfigurationTables& tables, QByteArray& bytes, const PeripheralGroup& group)
{
    Table& table = tables.table(group.table);
    switch (group.kind) {
    case PeripheralGroup::Enables:
    case PeripheralGroup::GsmEnables:
        return encodeEnables(table, bytes, group);
    case PeripheralGroup::Sounds:
        return encodeSounds(table, bytes, group);
    case PeripheralGroup::Leds:
        return encodeLeds(tables.table(KeySocketTable), table, bytes, group);
    }
}

void decodeGroup(ConfigurationTables& tables, const QByteArray& bytes, const PeripheralGroup& group)
{
    Table& table = tables.table(group.table);
    switch (group.kind) {
    case PeripheralGroup::Enables:
    case PeripheralGroup::GsmEnables:
        return decodeEnables(table, bytes, group);
    case PeripheralGroup::Sounds:
        return decodeSounds(table, bytes, group);
    case PeripheralGroup::Leds:
        return decodeLeds(tables.table(KeySocketTable), table, bytes, group);
    }
}

} // namespace

PartLayout peripheralsPart()
{
    PartLayout layout;
    for (const PeripheralGroup& group : PeripheralGroups)
        layout.tables.emplace_back(group.table);
    layout.blockSize = PeripheralsBlockSize;
    layout.encode = [](CodecContext& context, QByteArray& bytes, int) {
        for (const PeripheralGroup* group : groupsOf(context.tables.GetPanelType()))
            encodeGroup(context.tables, bytes, *group);
    };
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int) {
        for (const PeripheralGroup* group : groupsOf(context.tables.GetPanelType()))
            decodeGroup(context.tables, bytes, *group);
    };
    return layout;
}

} // namespace kvr
