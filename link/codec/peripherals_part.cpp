#include "peripherals_part.h"

#include "field_bytes.h"
#include "row_access.h"
#include "row_walk.h"
#include "wire_format.h"

#include "datamodule/configuration_tables.h"
#include "dataset/table.h"
#include "texts/numbered_texts.h"

#include <array>
#include <functional>
#include <span>
#include <utility>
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
        Enables, // whether each row is present, one bit each in one byte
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

// Left out on the panel types without the GSM byte.
constexpr const char16_t* GsmTable = u"CDSet_ExpGSM";

// The whole block, in the order a read sets the tables: enabling an expansion runs its data
// rules.
constexpr std::array<PeripheralGroup, 8> PeripheralGroups{{
    {PeripheralGroup::Enables, GsmTable, 0},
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

constexpr std::array<QStringView, LedsPerSocket> LedFields{u"_Led1", u"_Led2", u"_Led3", u"_Led4"};

// The bits of an LED row of a key socket: LED k in the socket's k-th byte, at the row's bit.
std::array<FieldBit, LedsPerSocket> ledBits(const PeripheralGroup& leds, int socket, int row)
{
    std::array<FieldBit, LedsPerSocket> bits{};
    for (int led = 1; led <= LedsPerSocket; ++led)
        bits[led - 1] = {LedFields[led - 1], {ledByte(leds, socket, led), 1}, row};
    return bits;
}

// Walks the LED rows of each of the first eight key sockets with `walk` (visitRows or
// rewriteRows) and codes the first eight with their bits. The other rows have no bits: they
// are not sent, and a read leaves their flags alone.
void walkLedRows(ConfigurationTables& tables, const PeripheralGroup& group,
                 void (*walk)(Table& table, const std::function<void(int row)>& codeRow),
                 const std::function<void(Table& leds, std::span<const FieldBit> bits)>& code)
{
    Table& sockets = tables.table(KeySocketTable);
    Table& leds = tables.table(group.table);
    visitRows(sockets, [&](int socket) {
        if (socket > PeripheralRowsInBlock)
            return;
        walk(leds, [&](int row) {
            if (row <= PeripheralRowsInBlock)
                code(leds, ledBits(group, socket, row));
        });
    });
}

// ---- writing ------------------------------------------------------------------------------

void encodeEnables(ConfigurationTables& tables, QByteArray& bytes, const PeripheralGroup& group)
{
    Table& table = tables.table(group.table);
    visitRows(table, [&](int row) {
        if (row <= PeripheralRowsInBlock)
            writeBit(bytes, bitsOf(group), row, flagOf(table, u"_Enable"));
    });
}

void encodeSounds(ConfigurationTables& tables, QByteArray& bytes, const PeripheralGroup& group)
{
    encodeEnables(tables, bytes, group);
    Table& table = tables.table(group.table);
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

void encodeLeds(ConfigurationTables& tables, QByteArray& bytes, const PeripheralGroup& group)
{
    walkLedRows(tables, group, visitRows, [&](Table& leds, std::span<const FieldBit> bits) {
        writeFieldBits(leds, bytes, bits);
    });
}

// ---- reading ------------------------------------------------------------------------------

// Rows past the eighth have no bit and are read as not present.
bool enableBit(const QByteArray& bytes, const PeripheralGroup& group, int row)
{
    return bitsOf(group).holds(row) && readBit(bytes, bitsOf(group), row);
}

void decodeEnables(ConfigurationTables& tables, const QByteArray& bytes,
                   const PeripheralGroup& group)
{
    Table& table = tables.table(group.table);
    rewriteRows(table, [&](int row) { setField(table, u"_Enable", enableBit(bytes, group, row)); });
}

void decodeSounds(ConfigurationTables& tables, const QByteArray& bytes,
                  const PeripheralGroup& group)
{
    Table& table = tables.table(group.table);
    rewriteRows(table, [&](int device) {
        setField(table, u"_Enable", enableBit(bytes, group, device));
        if (device > PeripheralRowsInBlock)
            return;
        const int sounds = readNibble(readByte(bytes, soundByte(group, device)), soundHalf(device));
        for (int sound = 0; sound < group.sounds; ++sound)
            setField(table, soundField(sound + 1), bitOf(static_cast<std::uint8_t>(sounds), sound));
    });
}

void decodeLeds(ConfigurationTables& tables, const QByteArray& bytes, const PeripheralGroup& group)
{
    walkLedRows(tables, group, rewriteRows, [&](Table& leds, std::span<const FieldBit> bits) {
        readFieldBits(leds, bytes, bits);
    });
}

// How each kind of group is written and read, in the order of the kinds.
struct GroupCoding
{
    void (*encode)(ConfigurationTables& tables, QByteArray& bytes, const PeripheralGroup& group);
    void (*decode)(ConfigurationTables& tables, const QByteArray& bytes,
                   const PeripheralGroup& group);
};
constexpr std::array<GroupCoding, 3> GroupCodings{{
    {encodeEnables, decodeEnables},
    {encodeSounds, decodeSounds},
    {encodeLeds, decodeLeds},
}};

// The groups of the panel type's block, each with its coding.
std::vector<std::pair<const PeripheralGroup*, GroupCoding>> groupsOf(int panelType)
{
    std::vector<std::pair<const PeripheralGroup*, GroupCoding>> groups;
    for (const PeripheralGroup& group : PeripheralGroups)
        if (QStringView(group.table) != QStringView(GsmTable) || carriesGsm(panelType))
            groups.emplace_back(&group, GroupCodings.at(group.kind));
    return groups;
}

} // namespace

PartLayout peripheralsPart()
{
    PartLayout layout;
    for (const PeripheralGroup& group : PeripheralGroups)
        layout.tables.emplace_back(group.table);
    layout.blockSize = PeripheralsBlockSize;
    layout.encode = [](CodecContext& context, QByteArray& bytes, int) {
        for (const auto& [group, coding] : groupsOf(context.tables.GetPanelType()))
            coding.encode(context.tables, bytes, *group);
    };
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int) {
        for (const auto& [group, coding] : groupsOf(context.tables.GetPanelType()))
            coding.decode(context.tables, bytes, *group);
    };
    return layout;
}

} // namespace kvr
