#include "peripherals_part.h"

#include "row_access.h"
#include "row_walk.h"
#include "wire_format.h"

#include "datamodule/configuration_tables.h"
#include "dataset/table.h"
#include "texts/numbered_texts.h"

#include <array>

namespace kvr {

namespace {

constexpr int PeripheralsBlockSize = 60;
// The block has room for eight rows of every table and eight LED rows per key socket.
constexpr int PeripheralRowsInBlock = 8;

// A table whose rows are present or not, one bit each in one byte.
struct EnableGroup
{
    const char16_t* table;
    int byte;
};

// In the order a read sets them: enabling an expansion runs its data rules.
constexpr EnableGroup GsmModules{u"CDSet_ExpGSM", 0};
constexpr std::array<EnableGroup, 3> Expansions{{
    {u"CDSet_ExpIP", 4},
    {u"CDSet_ExpIngressi", 3},
    {u"CDSet_ExpUscite", 7},
}};
constexpr EnableGroup RadioExpansions{u"CDSet_ExpRadio", 27};

// Keypads and key sockets: the enable bits, then one half byte of sound options for each, the
// odd device in the high half, the first option in the lowest bit of the half.
struct SoundGroup
{
    EnableGroup enable;
    int soundBytes;
    int sounds;
};
constexpr SoundGroup Keypads{{u"CDSet_Tastiere", 11}, 12, 4};
constexpr SoundGroup KeySockets{{u"CDSet_Prese", 19}, 20, 3};

constexpr const char16_t* Leds = u"CDSet_Leds";
constexpr int LedBytes = 28;
constexpr int LedsPerSocket = 4;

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

BitGroup bitsOf(const EnableGroup& group)
{
    return {group.byte, 1};
}

int soundByte(const SoundGroup& group, int device)
{
    return group.soundBytes + (device - 1) / 2;
}

Nibble soundHalf(int device)
{
    return device % 2 == 1 ? Nibble::High : Nibble::Low;
}

int ledByte(int socket, int led)
{
    return LedBytes + LedsPerSocket * (socket - 1) + (led - 1);
}

// ---- writing ------------------------------------------------------------------------------

void encodeEnables(Table& table, QByteArray& bytes, const EnableGroup& group)
{
    visitRows(table, [&](int row) {
        if (row <= PeripheralRowsInBlock)
            writeBit(bytes, bitsOf(group), row, flagOf(table, u"_Enable"));
    });
}

void encodeSounds(Table& table, QByteArray& bytes, const SoundGroup& group)
{
    encodeEnables(table, bytes, group.enable);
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

void encodeLeds(Table& sockets, Table& leds, QByteArray& bytes)
{
    visitRows(sockets, [&](int socket) {
        if (socket > PeripheralRowsInBlock)
            return;
        visitRows(leds, [&](int row) {
            if (row > PeripheralRowsInBlock)
                return;
            for (int led = 1; led <= LedsPerSocket; ++led)
                writeBit(bytes, {ledByte(socket, led), 1}, row, flagOf(leds, ledField(led)));
        });
    });
}

// ---- reading ------------------------------------------------------------------------------

// Rows past the eighth have no bit and are read as not present.
bool enableBit(const QByteArray& bytes, const EnableGroup& group, int row)
{
    return bitsOf(group).holds(row) && readBit(bytes, bitsOf(group), row);
}

void decodeEnables(Table& table, const QByteArray& bytes, const EnableGroup& group)
{
    rewriteRows(table, [&](int row) { setField(table, u"_Enable", enableBit(bytes, group, row)); });
}

void decodeSounds(Table& table, const QByteArray& bytes, const SoundGroup& group)
{
    rewriteRows(table, [&](int device) {
        setField(table, u"_Enable", enableBit(bytes, group.enable, device));
        if (device > PeripheralRowsInBlock)
            return;
        const int sounds = readNibble(readByte(bytes, soundByte(group, device)), soundHalf(device));
        for (int sound = 0; sound < group.sounds; ++sound)
            setField(table, soundField(sound + 1), bitOf(static_cast<std::uint8_t>(sounds), sound));
    });
}

// The LED rows of a socket past the eighth, and every LED row of a socket past the eighth, have
// no bits and keep their flags.
void decodeLeds(Table& sockets, Table& leds, const QByteArray& bytes)
{
    visitRows(sockets, [&](int socket) {
        if (socket > PeripheralRowsInBlock)
            return;
        rewriteRows(leds, [&](int row) {
            if (row > PeripheralRowsInBlock)
                return;
            for (int led = 1; led <= LedsPerSocket; ++led)
                setField(leds, ledField(led), readBit(bytes, {ledByte(socket, led), 1}, row));
        });
    });
}

} // namespace

PartLayout peripheralsPart()
{
    PartLayout layout;
    layout.tables = {{GsmModules.table},      {u"CDSet_ExpIP"},
                     {u"CDSet_ExpIngressi"},  {u"CDSet_ExpUscite"},
                     {Keypads.enable.table},  {KeySockets.enable.table},
                     {RadioExpansions.table}, {Leds}};
    layout.blockSize = PeripheralsBlockSize;
    layout.encode = [](CodecContext& context, QByteArray& bytes, int) {
        ConfigurationTables& tables = context.tables;
        if (carriesGsm(tables.GetPanelType()))
            encodeEnables(tables.table(GsmModules.table), bytes, GsmModules);
        for (const EnableGroup& group : Expansions)
            encodeEnables(tables.table(group.table), bytes, group);
        encodeSounds(tables.table(Keypads.enable.table), bytes, Keypads);
        encodeSounds(tables.table(KeySockets.enable.table), bytes, KeySockets);
        encodeEnables(tables.table(RadioExpansions.table), bytes, RadioExpansions);
        encodeLeds(tables.table(KeySockets.enable.table), tables.table(Leds), bytes);
    };
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int) {
        ConfigurationTables& tables = context.tables;
        if (carriesGsm(tables.GetPanelType()))
            decodeEnables(tables.table(GsmModules.table), bytes, GsmModules);
        for (const EnableGroup& group : Expansions)
            decodeEnables(tables.table(group.table), bytes, group);
        decodeSounds(tables.table(Keypads.enable.table), bytes, Keypads);
        decodeSounds(tables.table(KeySockets.enable.table), bytes, KeySockets);
        decodeEnables(tables.table(RadioExpansions.table), bytes, RadioExpansions);
        decodeLeds(tables.table(KeySockets.enable.table), tables.table(Leds), bytes);
    };
    return layout;
}

} // namespace kvr
