/*
 * Checks how the peripherals part, part 2, turns the keypad, key-socket, LED and expansion tables
 * into one 60-byte block and back. Each test starts a fresh installation of a panel model through
 * useModel and edits rows with setAt or setEveryRow. It then compares the block the codec writes
 * with one built from block and bytesFrom, or feeds a block to read and checks the flags that
 * result. Table cursors matter here: LED rows are those of the current key-socket row, and the
 * codec must leave every cursor where it found it. A second fixture builds only the part's tables
 * for a chosen panel type, to reach rows and types that no model's defaults make.
 */
#include "codec_fixture.h"

#include "support/byte_values.h"
#include "support/some_tables.h"

#include "codec/block_codec.h"
#include "codec/configuration_part_layouts.h"
#include "panel/panel_models.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace kvr::test {

namespace {

// Part number passed to written, read and TransferPart; each of its blocks is BlockSize bytes.
constexpr int Peripherals = 2;
constexpr int BlockSize = 60;

// A block of zeros but for the bytes given.
QByteArray block(const std::map<int, int>& values)
{
    QByteArray result(BlockSize, '\0');
    for (const auto& [index, value] : values)
        result[index] = char(value);
    return result;
}

// Sets bytes first to last, both included, in a copy of into and returns it, so calls nest;
// bytesFrom(28, 43, 0x0F, ...) fills 16 bytes.
QByteArray bytesFrom(int first, int last, int value, QByteArray into)
{
    for (int index = first; index <= last; ++index)
        into[index] = char(value);
    return into;
}

// Moves the table's cursor to the 1-based row before reading, so the cursor stays on that row
// after the check.
bool flagAt(Table& table, int row, QStringView field)
{
    table.setRecNo(row);
    return table.fieldByName(field).asBoolean();
}

class PeripheralsPartTest : public CodecTest
{
protected:
    // The current installation becomes a new one of that model.
    void useModel(int model)
    {
        dm.SetPanelLimits(PanelModelCodes().at(model));
        dm.AddDataSet(model);
    }

    static void setEveryRow(Table& table, const QStringList& fields, bool on)
    {
        for (int row = 1; row <= table.recordCount(); ++row)
            for (const QString& field : fields)
                setAt(table, row, field.toLatin1().constData(), on);
    }

    // Every peripheral present and every sound and LED flag on.
    void enableEverything()
    {
        for (Table* table : {&dm.CDSet_ExpGSM, &dm.CDSet_ExpIngressi, &dm.CDSet_ExpIP,
                             &dm.CDSet_ExpUscite, &dm.CDSet_ExpRadio})
            setEveryRow(*table, {"_Enable"}, true);
        setEveryRow(dm.CDSet_Tastiere, {"_Enable", "_Sound1", "_Sound2", "_Sound3", "_Sound4"},
                    true);
        setEveryRow(dm.CDSet_Prese, {"_Enable", "_Sound1", "_Sound2", "_Sound3"}, true);
        // The LED table holds only the rows of the current socket, so each socket is made current
        // in turn before its LED rows are set.
        for (int socket = 1; socket <= dm.CDSet_Prese.recordCount(); ++socket) {
            dm.CDSet_Prese.setRecNo(socket);
            setEveryRow(dm.CDSet_Leds, {"_Led1", "_Led2", "_Led3", "_Led4"}, true);
        }
    }
};

TEST_F(PeripheralsPartTest, TablesGiveTheirBitsAndHalfBytes)
{
    // On Tarn with everything on: byte 11 has one bit per keypad (four, 0x0F), bytes 12 and 13
    // hold four sounds for each of keypads 1 to 4, byte 19 one bit per socket, bytes 20 and 21
    // three sounds per socket (0x7 in each half), byte 27 two radio expansions, and bytes 28 to 43
    // one byte per socket and LED with a bit per LED row, four rows giving 0x0F.
    const QByteArray everything = bytesFrom(28, 43, 0x0F,
                                            block({{0, 0x01},
                                                   {3, 0x01},
                                                   {4, 0x01},
                                                   {7, 0x01},
                                                   {11, 0x0F},
                                                   {12, 0xFF},
                                                   {13, 0xFF},
                                                   {19, 0x0F},
                                                   {20, 0x77},
                                                   {21, 0x77},
                                                   {27, 0x03}}));
    const struct
    {
        const char* what;
        std::function<void()> edit;
        QByteArray block;
    } cases[] = {
        {"new installation", [] {}, block({{11, 0x01}, {12, 0xF0}})},
        {"everything on", [this] { enableEverything(); }, everything},
        {"keypad 2, first sound only",
         [this] {
             // Two keypads share a sound byte, keypad 1 in the high half and keypad 2 in the low
             // half, with sound n on bit n−1 of its half: keypad 2's first sound alone is 0x01,
             // and the default of keypad 1 with all four sounds is 0xF0.
             setEveryRow(dm.CDSet_Tastiere, {"_Sound1", "_Sound2", "_Sound3", "_Sound4"}, false);
             setAt(dm.CDSet_Tastiere, 2, "_Sound1", true);
         },
         block({{11, 0x01}, {12, 0x01}})},
        {"keypad 1, fourth sound only",
         [this] {
             // Clearing sounds 1 to 3 leaves keypad 1 with only bit 3 of the high half, 0x80.
             setEveryRow(dm.CDSet_Tastiere, {"_Sound1", "_Sound2", "_Sound3"}, false);
         },
         block({{11, 0x01}, {12, 0x80}})},
        {"both radio expansions", [this] { setEveryRow(dm.CDSet_ExpRadio, {"_Enable"}, true); },
         block({{11, 0x01}, {12, 0xF0}, {27, 0x03}})},
        {"key socket 4, third sound; LED 4 of its fourth row",
         [this] {
             // Socket 4 is the low half of byte 21, so its third sound gives 0x04; its LED 4 byte
             // is 28 + 4 × (4 − 1) + (4 − 1) = 43, where row 4 sets bit 3, 0x08.
             setAt(dm.CDSet_Prese, 4, "_Sound3", true);
             dm.CDSet_Prese.setRecNo(4);
             setAt(dm.CDSet_Leds, 4, "_Led4", true);
         },
         block({{11, 0x01}, {12, 0xF0}, {21, 0x04}, {43, 0x08}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new installation for each case, so no case's edits carry into the next.
        useModel(Tarn);
        c.edit();
        EXPECT_EQ(written(Peripherals), c.block);
        // The block must go out as a write request for part 2.
        EXPECT_EQ(panel.requests.last().part, Peripherals);
        EXPECT_TRUE(panel.requests.last().write);
    }
}

TEST_F(PeripheralsPartTest, TheLargestModelReachesEveryByte)
{
    useModel(Gorm);
    setEveryRow(dm.CDSet_ExpIngressi, {"_Enable"}, true);
    setEveryRow(dm.CDSet_ExpUscite, {"_Enable"}, true);
    dm.CDSet_Prese.setRecNo(3);
    // Socket 3, LED 2, row 5 lands in byte 28 + 4 × 2 + 1 = 37, on bit 4, 0x10.
    setAt(dm.CDSet_Leds, 5, "_Led2", true);
    // Gorm shows seven input expansions (0x7F in byte 3) and four output expansions (0x0F in byte
    // 7), while keypad 1 keeps its defaults in bytes 11 and 12.
    EXPECT_EQ(written(Peripherals),
              block({{3, 0x7F}, {7, 0x0F}, {11, 0x01}, {12, 0xF0}, {37, 0x10}}));

    enableEverything();
    // With eight keypads and eight sockets, bytes 11 and 19 are full, keypad sounds take bytes 12
    // to 15, socket sounds 20 to 23, and the LED bytes run to 28 + 4 × 8 − 1 = 59, each with eight
    // row bits.
    QByteArray everything =
        block({{0, 0x01}, {3, 0x7F}, {4, 0x01}, {7, 0x0F}, {11, 0xFF}, {19, 0xFF}, {27, 0x03}});
    everything =
        bytesFrom(12, 15, 0xFF, bytesFrom(20, 23, 0x77, bytesFrom(28, 59, 0xFF, everything)));
    EXPECT_EQ(written(Peripherals), everything);
}

TEST_F(PeripheralsPartTest, ReadingSetsEveryReachedFlag)
{
    useModel(Gorm);
    // Byte 11 0x05 enables keypads 1 and 3; 12 0x21 splits into 0x2 for keypad 1 and 0x1 for
    // keypad 2; 19 0x80 enables socket 8, and the low half of 23, 0x5, gives it sounds 1 and 3; 27
    // 0x02 is radio expansion 2 alone; byte 59 0x81 sets LED 4 of socket 8 on rows 1 and 8.
    read(Peripherals,
         block(
             {{11, 0x05}, {12, 0x21}, {19, 0x80}, {23, 0x05}, {27, 0x02}, {28 + 4 * 7 + 3, 0x81}}));
    for (int keypad = 1; keypad <= 8; ++keypad)
        EXPECT_EQ(flagAt(dm.CDSet_Tastiere, keypad, u"_Enable"), keypad == 1 || keypad == 3)
            << keypad;
    // Keypad 1 has its second sound, keypad 2 its first: the odd keypad in the high half.
    EXPECT_FALSE(flagAt(dm.CDSet_Tastiere, 1, u"_Sound1"));
    EXPECT_TRUE(flagAt(dm.CDSet_Tastiere, 1, u"_Sound2"));
    EXPECT_TRUE(flagAt(dm.CDSet_Tastiere, 2, u"_Sound1"));
    EXPECT_FALSE(flagAt(dm.CDSet_Tastiere, 2, u"_Sound2"));
    EXPECT_TRUE(flagAt(dm.CDSet_Prese, 8, u"_Enable"));
    EXPECT_TRUE(flagAt(dm.CDSet_Prese, 8, u"_Sound1"));
    EXPECT_FALSE(flagAt(dm.CDSet_Prese, 8, u"_Sound2"));
    EXPECT_TRUE(flagAt(dm.CDSet_Prese, 8, u"_Sound3"));
    EXPECT_FALSE(flagAt(dm.CDSet_ExpRadio, 1, u"_Enable"));
    EXPECT_TRUE(flagAt(dm.CDSet_ExpRadio, 2, u"_Enable"));
    // LED rows are read under the current socket, so socket 8 is made current first.
    dm.CDSet_Prese.setRecNo(8);
    EXPECT_TRUE(flagAt(dm.CDSet_Leds, 1, u"_Led4"));
    EXPECT_TRUE(flagAt(dm.CDSet_Leds, 8, u"_Led4"));
    EXPECT_FALSE(flagAt(dm.CDSet_Leds, 2, u"_Led4"));
    EXPECT_FALSE(flagAt(dm.CDSet_Leds, 1, u"_Led3"));
}

TEST_F(PeripheralsPartTest, WhatIsReadIsWrittenBackUnchanged)
{
    // For each model, the block written with everything on is read into a new installation and
    // then written again; it must come back byte for byte.
    for (const int model : {Tarn, Feld, Gorm}) {
        useModel(model);
        enableEverything();
        const QByteArray everything = written(Peripherals);
        useModel(model);
        read(Peripherals, everything);
        EXPECT_EQ(written(Peripherals), everything) << model;
    }
}

TEST_F(PeripheralsPartTest, ReadingRunsTheOutputExpansionRule)
{
    useModel(Tarn);
    const int boardOutputs = dm.CDSet_Uscite.recordCount();
    // Bit 0 of byte 7 is output expansion 1: reading it adds rows to the outputs table, and
    // reading a block without it removes them again.
    read(Peripherals, block({{7, 0x01}}));
    EXPECT_EQ(dm.CDSet_Uscite.recordCount(), boardOutputs + 3) << "expansion 1 brings 3 outputs";
    read(Peripherals, block({}));
    EXPECT_EQ(dm.CDSet_Uscite.recordCount(), boardOutputs);
}

TEST_F(PeripheralsPartTest, EveryTableIsLeftOnItsRow)
{
    useModel(Gorm);
    dm.CDSet_Tastiere.setRecNo(3);
    dm.CDSet_Prese.setRecNo(2);
    dm.CDSet_Leds.setRecNo(4);
    // Direction 0 reads the queued reply and direction 1 writes; after either one, the three
    // cursors must be back on rows 3, 2 and 4, and the LED table's controls must be enabled again.
    for (const int direction : {0, 1}) {
        panel.queueReply(block({}));
        codec->TransferPart(Peripherals, 0, direction);
        EXPECT_EQ(dm.CDSet_Tastiere.recNo(), 3);
        EXPECT_EQ(dm.CDSet_Prese.recNo(), 2);
        EXPECT_EQ(dm.CDSet_Leds.recNo(), 4);
        EXPECT_FALSE(dm.CDSet_Leds.controlsDisabled());
    }
}

// The few tables of the part alone, for panel types and rows no model's defaults make.
class PeripheralTablesTest : public ::testing::TestWithParam<int>
{
protected:
    PeripheralTablesTest()
        : tables({"CDSet_ExpGSM", "CDSet_ExpIngressi", "CDSet_ExpIP", "CDSet_ExpUscite",
                  "CDSet_Tastiere", "CDSet_Prese", "CDSet_ExpRadio", "CDSet_Leds"},
                 GetParam())
    {
        // Nine keypad rows, one more than byte 11 has bits, each present with every sound on; plus
        // a single GSM row, present.
        for (int id = 1; id <= 9; ++id)
            append(tables.table(u"CDSet_Tastiere"), id);
        append(tables.table(u"CDSet_ExpGSM"), 1);
        PartLayouts layouts;
        // The codec is given the peripherals layout alone, taken from the configuration layouts.
        layouts.add(Peripherals, *configurationPartLayouts().find(Peripherals));
        codec =
            std::make_unique<BlockCodec>(tables, panel, state, window, display, std::move(layouts));
    }

    static void append(Table& table, int id)
    {
        table.append();
        table.fieldByName(u"_ID").setValue(id);
        // Not every table has every flag, so only the fields the table has are set.
        for (const char* field : {"_Enable", "_Sound1", "_Sound2", "_Sound3", "_Sound4"})
            if (table.findField(QString::fromLatin1(field)))
                table.fieldByName(QString::fromLatin1(field)).setValue(true);
        table.post();
    }

    SomeTables tables;
    FakePanelExchange panel;
    LinkState state;
    RecordingLinkWindow window;
    RecordingStatusDisplay display;
    std::unique_ptr<BlockCodec> codec;
};

TEST_P(PeripheralTablesTest, TheGsmByteOnlyWhereThePanelTypeCarriesItAndNoNinthRow)
{
    // Panel types 10 and above carry the GSM byte; the instances 1, 2, 7 and 8 do not.
    const bool carriesGsm = GetParam() >= 10;
    EXPECT_EQ(codec->TransferPart(Peripherals, 0, 1), ExchangeResult::Done);
    // Bytes 11 to 15 are all ones, for eight keypads present with every sound; the ninth keypad
    // adds nothing.
    EXPECT_EQ(panel.requests.last().data, block({{0, carriesGsm ? 0x01 : 0x00},
                                                 {11, 0xFF},
                                                 {12, 0xFF},
                                                 {13, 0xFF},
                                                 {14, 0xFF},
                                                 {15, 0xFF}}))
        << "the ninth keypad has no bit";

    // Only bytes 11 and 12 are 0xFF: keypads 1 to 8 are present, keypads 1 and 2 have every sound,
    // and the others have none.
    panel.queueReply(block({{11, 0xFF}, {12, 0xFF}}));
    ASSERT_EQ(codec->TransferPart(Peripherals, 0, 0), ExchangeResult::Done);
    Table& keypads = tables.table(u"CDSet_Tastiere");
    // Where byte 0 is carried, its zero clears the GSM row; elsewhere the row keeps its flag.
    EXPECT_EQ(flagAt(tables.table(u"CDSet_ExpGSM"), 1, u"_Enable"), !carriesGsm);
    EXPECT_FALSE(flagAt(keypads, 3, u"_Sound1"));
    EXPECT_FALSE(flagAt(keypads, 9, u"_Enable")) << "a row without a bit is read as absent";
    EXPECT_TRUE(flagAt(keypads, 9, u"_Sound1")) << "and keeps its sounds";
}

INSTANTIATE_TEST_SUITE_P(PanelTypes, PeripheralTablesTest, ::testing::Values(1, 2, 7, 8, 10));

} // namespace

} // namespace kvr::test
