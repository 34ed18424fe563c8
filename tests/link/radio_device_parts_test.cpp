// The parts that carry the wireless devices: rows to the exact bytes of each block and back, on
// a new "MODEL TARN V2" installation (64 devices, 12 inputs) and, for the round trips, on each
// panel model.

#include "codec_fixture.h"
#include "support/byte_values.h"
#include "support/qstring_printer.h"

#include "codec/codec_error.h"
#include "codec/radio_device_parts.h"

#include <gtest/gtest.h>

#include <vector>

namespace kvr::test {

namespace {

// Row count of a new installation, and the size of the one-byte-per-device blocks of parts 38, 39
// and 41.
constexpr int Devices = 64;

// By input position, from 1.
const char* const InputNumbers[] = {nullptr, "_In1", "_In2", "_In3", "_In4", "_In5"};
// Index 0 is empty so that a position from 1 to 5 indexes these arrays directly.
const char* const InputTexts[] = {nullptr, "_Input1", "_Input2", "_Input3", "_Input4", "_Input5"};

class RadioDevicePartsTest : public RowsCodecTest
{
protected:
    Table& rows() const override { return dm.CDSet_DeviceRadio; }
    int newInstallationRows() const override { return Devices; }

    // Makes inputs radio zones as a user does, by their type.
    void makeRadioZones(std::initializer_list<int> inputs)
    {
        // Input rows count from 1; when associations are read, only inputs of type Radio get a
        // zone text.
        for (const int input : inputs)
            setAt(dm.CDSet_Ingressi, input, "_TipoIngresso", QStringLiteral("Radio"));
    }

    QVariant inputText(int row, int position) { return rowValue(row, InputTexts[position]); }
    int inputNumber(int row, int position) { return rowValue(row, InputNumbers[position]).toInt(); }

    // Part 40's image with the five input numbers of each given row.
    static QByteArray associations(const std::vector<std::pair<int, QByteArray>>& rowInputs)
    {
        // Eight bytes per device for 64 devices; row r's numbers start at 8 × (r − 1), so row 3
        // starts at 16, and every slot not given stays zero.
        QByteArray image(8 * 64, 0);
        for (const auto& [row, inputs] : rowInputs)
            image.replace(8 * (row - 1), inputs.size(), inputs);
        return image;
    }
};

// ---- a new installation -----------------------------------------------------------------------

TEST_F(RadioDevicePartsTest, ANewInstallationWritesItsDevicesDefaults)
{
    // A default name is "----" padded with zeros to a 16-byte slot; four slots make a 64-byte
    // block, and 16 blocks hold all 64 devices.
    const QByteArray noName = QByteArray("----") + QByteArray(12, 0);
    EXPECT_EQ(written(37, 0), noName + noName + noName + noName);
    EXPECT_EQ(writtenPart(37, 16), noName.repeated(Devices));
    // Associations are all zero on a new installation, as are the level and supervision blocks.
    EXPECT_EQ(writtenPart(40, 8), QByteArray(8 * 64, 0));
    EXPECT_EQ(written(39), QByteArray(64, 0));
    EXPECT_EQ(written(41), QByteArray(64, 0));
    expectRowsRestored();
}

// ---- part 37 -----------------------------------------------------------------------------------

TEST_F(RadioDevicePartsTest, NamesTravelInSixteenByteSlotsFourABlock)
{
    setRow(1, "_Nome", QStringLiteral("PORTA"));
    setRow(2, "_Nome", QString());
    setRow(3, "_Nome", QStringLiteral("FINESTRA CUCINA1")); // 16 letters: no zero byte
    // Row 1 is PORTA plus 11 zeros and row 2's empty name is 16 zeros, 27 zeros in all; row 3
    // fills its slot, and row 4 keeps the default.
    EXPECT_EQ(written(37, 0), QByteArray("PORTA") + QByteArray(27, 0) +
                                  QByteArray("FINESTRA CUCINA1") + QByteArray("----") +
                                  QByteArray(12, 0));
    setRow(14, "_Nome", QStringLiteral("GARAGE"));
    // Row 14 is the second slot of block 3, which holds rows 13 to 16, so it takes bytes 16 to 31.
    EXPECT_EQ(written(37, 3).mid(16, 16), QByteArray("GARAGE") + QByteArray(10, 0));
    expectRowsRestored();
}

TEST_F(RadioDevicePartsTest, ANameReadEndsAtItsFirstZeroByteOrFillsItsSlot)
{
    const struct
    {
        QByteArray slot;
        const char* name;
    } cases[] = {
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
        {QByteArray(1, 0) + "BCDEFGHIJKLMNOP", ""},
        {QByteArray("SALA") + QByteArray(1, 0) + "XXXXXXXXXXX", "SALA"},
    };
    for (const auto& c : cases) {
        QByteArray image = writtenPart(37, 16);
        // Device 41 starts at 16 × 40 = 640, which is byte 0 of block 10 counting from 0; devices
        // 40 and 42 must keep their defaults.
        image.replace(16 * 40, 16, c.slot); // device 41, block 10
        read(37, image);
        EXPECT_EQ(rowValue(41, "_Nome").toString(), QString::fromLatin1(c.name)) << c.name;
        EXPECT_EQ(rowValue(40, "_Nome").toString(), QStringLiteral("----"));
        EXPECT_EQ(rowValue(42, "_Nome").toString(), QStringLiteral("----"));
        expectRowsRestored();
    }
}

// ---- part 38 -----------------------------------------------------------------------------------

TEST_F(RadioDevicePartsTest, TypesAreReadByTheDevicesNumber)
{
    // Each case's byte goes to device 6. Bytes 1, 7 and 9 name a type, 12 and 255 fall back to
    // type 0 and "----", and only 0 also clears the row's input texts.
    const struct
    {
        int byte;
        int type;
        const char* name;
        bool keepsTexts;
    } cases[] = {
        {1, 1, "ZT110", true},
        {7, 7, "QPAD WIRELESS", true},
        {9, 9, "Device sconosciuto", true},
        {12, 0, "----", true},
        {255, 0, "----", true},
        {0, 0, "----", false}, // no device in that slot: it feeds nothing
    };
    // Device 5 is deleted: device 6 is on row 5.
    dm.CDSet_DeviceRadio.setRecNo(5);
    // After the deletion, row 5 holds device 6 and row 63 holds device 64, so the byte for a row
    // is found by its _ID, not by its place.
    dm.CDSet_DeviceRadio.deleteRecord();
    rows().setRecNo(StartRow);
    for (const auto& c : cases) {
        for (int position = 1; position <= 5; ++position)
            setRow(5, InputTexts[position], QStringLiteral("ZONA %1 (PIR)").arg(position));
        QByteArray block(64, 0);
        block[5] = char(c.byte);
        for (int device = 1; device <= Devices; ++device)
            if (device != 6)
                block[device - 1] = 3;
        read(38, block);
        EXPECT_EQ(rowValue(5, "_Tipo").toInt(), c.type) << c.byte;
        EXPECT_EQ(rowValue(5, "_NomeDevice").toString(), QString::fromLatin1(c.name)) << c.byte;
        for (int position = 1; position <= 5; ++position)
            EXPECT_EQ(describe(inputText(5, position)),
                      describe(c.keepsTexts
                                   ? QVariant(QStringLiteral("ZONA %1 (PIR)").arg(position))
                                   : QVariant()))
                << c.byte << " position " << position;
        EXPECT_EQ(rowValue(4, "_NomeDevice").toString(), QStringLiteral("ZT130"));
        EXPECT_EQ(rowValue(63, "_NomeDevice").toString(), QStringLiteral("ZT130"));
        expectRowsRestored();
    }
}

TEST_F(RadioDevicePartsTest, TypesAreNeverSentButTheBlockCountsAsDone)
{
    // The type set here must survive, because writing part 38 sends no request yet reports Done.
    setRow(1, "_Tipo", 4);
    panel.requests.clear();
    EXPECT_EQ(codec->TransferPart(38, 0, 1), ExchangeResult::Done);
    EXPECT_TRUE(panel.requests.isEmpty());
    EXPECT_EQ(rowValue(1, "_Tipo").toInt(), 4);
}

TEST_F(RadioDevicePartsTest, ADeviceNumberWithoutATypeByteIsAnErrorNamingIt)
{
    // The last row claims device 65, one past the 64 type bytes; the read throws a CodecError
    // naming the part, table, row and field, and the rows are still restored.
    setRow(Devices, "_ID", 65);
    panel.queueReply(QByteArray(64, 0));
    try {
        codec->TransferPart(38, 0, 0);
        FAIL() << "device 65 has no type byte";
    } catch (const CodecError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Part 38 (Configuration: Device Radio Type part): "
                                 "CDSet_DeviceRadio, row 64, field _ID: device 65 has no type "
                                 "byte (devices are 1 to 64)"));
    }
    expectRowsRestored();
}

// ---- parts 39 and 41 ---------------------------------------------------------------------------

TEST_F(RadioDevicePartsTest, LevelsAndSupervisionAreReadByRowAndSentAsZeros)
{
    QByteArray levels(64, 0);
    // The high half of a level byte is the signal and the low half the battery: 0xA7 gives 10 and
    // 7, and 0xF0 gives 15 and 0.
    levels[2] = char(0xA7);
    levels[63] = char(0xF0);
    read(39, levels);
    QByteArray supervision(64, 0);
    // Supervision takes the whole byte: 200 for row 3 and 1 for row 1.
    supervision[2] = char(200);
    supervision[0] = 1;
    read(41, supervision);
    const struct
    {
        int row;
        int signal;
        int battery;
        int supervision;
    } cases[] = {{1, 0, 0, 1}, {3, 10, 7, 200}, {4, 0, 0, 0}, {64, 15, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(rowValue(c.row, "_Segnale").toInt(), c.signal) << c.row;
        EXPECT_EQ(rowValue(c.row, "_Batt").toInt(), c.battery) << c.row;
        EXPECT_EQ(rowValue(c.row, "_Supervisione").toInt(), c.supervision) << c.row;
    }
    // Whatever was read, both parts are written as zeros.
    EXPECT_EQ(written(39), QByteArray(64, 0));
    EXPECT_EQ(written(41), QByteArray(64, 0));
    expectRowsRestored();
}

// ---- part 40 -----------------------------------------------------------------------------------

TEST_F(RadioDevicePartsTest, AssociationsAreFiveInputNumbersInEightByteSlots)
{
    // Rows 9 to 16 fill block 1: row 9 gets numbers 11 to 15, and row 16 gets 81 to 85.
    for (int row = 9; row <= 16; ++row)
        for (int position = 1; position <= 5; ++position)
            setRow(row, InputNumbers[position], 10 * (row - 8) + position);
    // Row 8 is the last slot of block 0, bytes 56 to 63, and row 17 is the first slot of block 2;
    // the text set on row 9 is not part of the image.
    setRow(8, "_In1", 7);
    setRow(17, "_In1", 7);
    setRow(9, "_Input1", QStringLiteral("not sent"));
    QByteArray expected;
    for (int row = 9; row <= 16; ++row) {
        for (int position = 1; position <= 5; ++position)
            expected += char(10 * (row - 8) + position);
        // Each slot ends in three zero bytes after its five numbers.
        expected += QByteArray(3, 0);
    }
    EXPECT_EQ(written(40, 1), expected);
    EXPECT_EQ(written(40, 0), QByteArray(56, 0) + bytes({7}) + QByteArray(7, 0));
    expectRowsRestored();
}

TEST_F(RadioDevicePartsTest, AnAssociatedRadioZoneIsNamedByTheDevicesType)
{
    ASSERT_EQ(dm.panelLimits().MaxInputs, 12);
    // Inputs 5, 6 and 12 become radio zones; 12 is the model's last input.
    makeRadioZones({5, 6, 12});
    const struct
    {
        int row;
        int type;
        QByteArray inputs;
        std::vector<const char*> texts; // positions 1 to 5; nullptr: no text
    } cases[] = {
        // input 5 is a radio zone, the others are no input
        {1, 1, bytes({5, 0, 0, 0, 0}), {"ZONA 5 (Reed)", nullptr, nullptr, nullptr, nullptr}},
        {2,
         4,
         bytes({12, 6, 5, 6, 5}),
         {"ZONA 12 (Tasto 2)", "ZONA 6 (Tasto 3)", "ZONA 5 (Disinserimento)", "ZONA 6 (Tasto 1)",
          "ZONA 5 (Inserimento Totale)"}},
        // type 3 names its first input only
        {3, 3, bytes({6, 5, 0, 0, 0}), {"ZONA 6 (PIR)", "ZONA 5 ()", nullptr, nullptr, nullptr}},
        // no type, or one without input names, names no input: never the previous device's
        {4,
         0,
         bytes({5, 6, 12, 5, 6}),
         {"ZONA 5 ()", "ZONA 6 ()", "ZONA 12 ()", "ZONA 5 ()", "ZONA 6 ()"}},
        {5, 9, bytes({6, 0, 0, 0, 0}), {"ZONA 6 ()", nullptr, nullptr, nullptr, nullptr}},
        // 20 is beyond the model's 12 inputs, 7 is no radio zone
        {6, 2, bytes({20, 7, 0, 0, 0}), {nullptr, nullptr, nullptr, nullptr, nullptr}},
    };
    std::vector<std::pair<int, QByteArray>> image;
    for (const auto& c : cases) {
        // Every text starts as "old", so a position that ends up without text shows that the text
        // was cleared, not kept.
        setRow(c.row, "_Tipo", c.type);
        for (int position = 1; position <= 5; ++position)
            setRow(c.row, InputTexts[position], QStringLiteral("old"));
        image.push_back({c.row, c.inputs});
    }
    // The radio zone table's cursor must be back on row 2 after the read.
    dm.CDSet_ZoneRadio.setRecNo(2);
    read(40, associations(image));
    for (const auto& c : cases)
        for (int position = 1; position <= 5; ++position) {
            // The number itself is stored whatever its text, so byte 20 reads back as 20.
            EXPECT_EQ(inputNumber(c.row, position),
                      static_cast<std::uint8_t>(c.inputs[position - 1]))
                << "row " << c.row << " position " << position;
            const char* text = c.texts[position - 1];
            const QVariant expected = text ? QVariant(QString::fromLatin1(text)) : QVariant();
            EXPECT_EQ(describe(inputText(c.row, position)), describe(expected))
                << "row " << c.row << " position " << position;
        }
    EXPECT_EQ(dm.CDSet_ZoneRadio.recNo(), 2);
    expectRowsRestored();
}

TEST_F(RadioDevicePartsTest, AnInputNumberThatDoesNotFitItsByteIsRefusedBeforeAnyFrame)
{
    for (const int input : {256, -1}) {
        setRow(12, "_In3", input);
        try {
            codec->checkBeforeWrite(40);
            FAIL() << input;
        } catch (const CodecError& error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("Part 40 (Configuration: Device Radio associated part): "
                                     "CDSet_DeviceRadio, row 12, field _In3: input %1 cannot be "
                                     "sent (inputs are 0 to 255)")
                          .arg(input));
        }
        EXPECT_EQ(rowValue(12, "_In3").toInt(), input);
        expectRowsRestored();
    }
    setRow(12, "_In3", 255);
    EXPECT_NO_THROW(codec->checkBeforeWrite(40));
}

// ---- the input names of a device type ---------------------------------------------------------

TEST(GetRadioInputName, NamesOnlyThePositionsItsTypeHas)
{
    // Index counts positions from 0. When a type has no name for an index, the name is left as it
    // was, so "ZONA n ()" for such a type comes only from a name that starts out empty, as the
    // association test expects.
    const struct
    {
        int type;
        int index;
        const char* name; // "kept": the name stays as it was
    } cases[] = {
        {1, 0, "Reed"},
        {1, 2, "Switch Alarm"},
        {4, 4, "Inserimento Totale"},
        {6, 0, "Inerziale/vibrazione"},
        {8, 0, "PIR"},
        {1, 3, "kept"},
        {3, 1, "kept"},
        {7, 5, "kept"},
        {2, -1, "kept"},
        {0, 0, "kept"},
        {9, 0, "kept"},
        {-1, 0, "kept"},
        {10, 0, "kept"},
    };
    for (const auto& c : cases) {
        QString name = QStringLiteral("kept");
        GetRadioInputName(c.type, c.index, name);
        EXPECT_EQ(name, QString::fromLatin1(c.name)) << "type " << c.type << " index " << c.index;
    }
}

// ---- write, read, write -----------------------------------------------------------------------

// Names and associations travel both ways: written, read into a second installation of the same
// model and written again, the blocks are the same and every device keeps its values.
TEST_F(RadioDevicePartsTest, NamesAndAssociationsKeepTheirValuesThroughWriteReadWrite)
{
    // Each model gets two fresh installations: the first writes, and the second reads and then
    // writes again.
    for (const ModelIndex model : {Tarn, Feld, Gorm}) {
        const auto giveEveryDeviceItsOwnValues = [this] {
            for (int row = 1; row <= Devices; ++row) {
                // Names reach at most "DEV 64000", nine letters, which fits a 16-byte slot.
                setRow(row, "_Nome", QStringLiteral("DEV %1").arg(row * 1000));
                setRow(row, "_Tipo", row % 9);
                for (int position = 1; position <= 5; ++position)
                    setRow(row, InputNumbers[position], (row + position) % 5);
            }
        };
        dm.AddDataSet(model);
        // The same radio zones on both sides; the numbers (row + position) % 5 run from 0 to 4, so
        // they reach both zones and inputs that are not zones.
        makeRadioZones({1, 4});
        giveEveryDeviceItsOwnValues();
        const QByteArray names = writtenPart(37, 16);
        const QByteArray inputs = writtenPart(40, 8);

        dm.AddDataSet(model);
        makeRadioZones({1, 4});
        read(37, names);
        read(40, inputs);
        for (int row = 1; row <= Devices; ++row) {
            EXPECT_EQ(rowValue(row, "_Nome").toString(), QStringLiteral("DEV %1").arg(row * 1000))
                << model << " row " << row;
            for (int position = 1; position <= 5; ++position)
                EXPECT_EQ(inputNumber(row, position), (row + position) % 5)
                    << model << " row " << row << " position " << position;
        }
        // Written again from what was read, both parts match the first write.
        EXPECT_EQ(writtenPart(37, 16), names) << model;
        EXPECT_EQ(writtenPart(40, 8), inputs) << model;
    }
}

} // namespace

} // namespace kvr::test
