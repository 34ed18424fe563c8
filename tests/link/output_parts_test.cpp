// The parts that carry the outputs' settings: rows to the exact bytes of each block and back, on
// a new "MODEL TARN V2" installation (5 outputs) and on a "MODEL GORM V2" one whose output
// numbers have a gap.

#include "codec_fixture.h"
#include "support/byte_values.h"
#include "support/qstring_printer.h"

#include "codec/codec_error.h"
#include "codec/wire_format.h"
#include "texts/lookup_lists.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace kvr::test {

namespace {

constexpr int TarnOutputs = 5;
constexpr int OutputSlots = 17;

// Blocks per part.
int blocksOf(int part)
{
    return part == 17 ? 3 : 1;
}

class OutputPartsTest : public CodecTest
{
protected:
    void SetUp() override
    {
        CodecTest::SetUp();
        ASSERT_EQ(dm.CDSet_Uscite.recordCount(), TarnOutputs);
        dm.CDSet_Uscite.setRecNo(3);
    }

    void setOutput(int row, const char* field, const QVariant& value)
    {
        setAt(dm.CDSet_Uscite, row, field, value);
    }

    QVariant output(int row, const char* field) const
    {
        return valueAt(dm.CDSet_Uscite, row, field);
    }

    void expectOutputsRestored()
    {
        EXPECT_EQ(dm.CDSet_Uscite.recNo(), 3);
        EXPECT_FALSE(dm.CDSet_Uscite.isEditing());
    }
};

// ---- a new installation -----------------------------------------------------------------------

TEST_F(OutputPartsTest, ANewInstallationWritesTheDefaultsOfEveryOutput)
{
    const struct
    {
        int part;
        QByteArray bytes;
    } cases[] = {
        // five disabled outputs, then the pre-fill of the twelve slots no output fills
        {13, filled({{17, 0x2D}, {17, 0x30}})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(writtenPart(c.part, blocksOf(c.part)), c.bytes) << "part " << c.part;
        expectOutputsRestored();
    }
}

// ---- part 13 ------------------------------------------------------------------------------------

TEST_F(OutputPartsTest, FunctionsTravelAsTheirLettersAndAutoResetAsADigit)
{
    const struct
    {
        const char* function;
        char letter; // written
        const char* readBack;
    } cases[] = {
        {"PARZIALE 6", '6', "PARZIALE 6"}, {"Pilot", 'P', "Pilot"},
        {"Shortcut", 'Q', "Shortcut"},     {"Uscita Disabilitata", '-', "Uscita Disabilitata"},
        {"", '-', "Uscita Disabilitata"},  {"unknown", '-', "Uscita Disabilitata"},
    };
    for (const auto& c : cases) {
        setOutput(4, "_FunzioneUscita", QString::fromUtf8(c.function));
        setOutput(4, "_AutoReset", true);
        const QByteArray block = written(13);
        EXPECT_EQ(block.at(3), c.letter) << c.function;
        EXPECT_EQ(block.at(17 + 3), '1') << c.function;
        setOutput(4, "_AutoReset", false);
        read(13, block);
        EXPECT_EQ(output(4, "_FunzioneUscita").toString(), QString::fromUtf8(c.readBack))
            << c.function;
        EXPECT_TRUE(output(4, "_AutoReset").toBool()) << c.function;
        expectOutputsRestored();
    }
}

TEST_F(OutputPartsTest, AnUnknownFunctionLetterKeepsTheFieldAndOnlyADigitOneIsAutoReset)
{
    setOutput(1, "_FunzioneUscita", QStringLiteral("Chime"));
    const char autoReset[] = {'1', '0', 1, 'x', '1'};
    QByteArray image = filled({{1, 'W'}, {4, 'A'}, {12, '-'}, {17, '0'}});
    for (int slot = 0; slot < TarnOutputs; ++slot)
        image[17 + slot] = autoReset[slot];
    read(13, image);
    EXPECT_EQ(output(1, "_FunzioneUscita").toString(), QStringLiteral("Chime"));
    for (int row = 2; row <= TarnOutputs; ++row)
        EXPECT_EQ(output(row, "_FunzioneUscita").toString(), QStringLiteral("Allarme")) << row;
    for (int row = 1; row <= TarnOutputs; ++row)
        EXPECT_EQ(output(row, "_AutoReset").toBool(), autoReset[row - 1] == '1') << row;
    expectOutputsRestored();
}

TEST_F(OutputPartsTest, ReadingAPilotOutputOpensItsPhonesAsAnEditDoes)
{
    read(13, filled({{1, 'P'}, {1, 'A'}, {15, '-'}, {17, '0'}}));
    EXPECT_TRUE(output(1, "_EnableAssociaTelx").toBool());
    EXPECT_FALSE(output(2, "_EnableAssociaTelx").toBool());
}

// ---- outputs placed by their numbers ----------------------------------------------------------

// Each field that travels, with a value of its own for every output number.
struct OutputField
{
    int part;
    const char* field;
    std::function<QVariant(int output)> value;
};

const std::vector<OutputField>& travellingFields()
{
    static const std::vector<OutputField> fields = {
        {13, "_FunzioneUscita",
         [](int output) { return lookupLists().OutputFunctionTexts7.at(output); }},
        {13, "_AutoReset", [](int output) { return output % 2 == 0; }},
    };
    return fields;
}

std::vector<int> travellingParts()
{
    std::vector<int> parts;
    for (const OutputField& field : travellingFields())
        if (parts.empty() || parts.back() != field.part)
            parts.push_back(field.part);
    return parts;
}

// A "MODEL GORM V2" installation with output expansions 1 and 3 on, 2 and 4 off: outputs 1 to 8
// and 12 to 14, so rows 9 to 11 hold outputs 12 to 14.
class OutputNumbersTest : public OutputPartsTest
{
protected:
    static constexpr int Rows = 11;

    void SetUp() override
    {
        NewInstallationTest::SetUp();
        addGormInstallation();
        useLayouts(configurationPartLayouts());
    }

    void addGormInstallation()
    {
        dm.AddDataSet(Gorm);
        for (const int expansion : {1, 3})
            setAt(dm.CDSet_ExpUscite, expansion, "_Enable", true);
        ASSERT_EQ(dm.CDSet_Uscite.recordCount(), Rows);
        ASSERT_EQ(output(9, "_ID").toInt(), 12);
        ASSERT_EQ(output(11, "_ID").toInt(), 14);
        dm.CDSet_Uscite.setRecNo(3);
    }

    int outputNumber(int row) const { return output(row, "_ID").toInt(); }

    void giveEveryOutputItsOwnValues()
    {
        for (int row = 1; row <= Rows; ++row)
            for (const OutputField& field : travellingFields())
                setOutput(row, field.field, field.value(outputNumber(row)));
    }

    QByteArray image(int part) { return writtenPart(part, blocksOf(part)); }
};

TEST_F(OutputNumbersTest, AnOutputHasTheSlotOfItsNumberNotOfItsRow)
{
    setOutput(9, "_FunzioneUscita", QStringLiteral("PARZIALE 6"));
    setOutput(9, "_AutoReset", true);
    EXPECT_EQ(image(13), filled({{11, '-'}, {1, '6'}, {5, '-'}, {11, '0'}, {1, '1'}, {5, '0'}}));
    expectOutputsRestored();

    read(13, filled({{11, '-'}, {1, 'T'}, {5, '-'}, {11, '0'}, {1, '1'}, {5, '0'}}));
    for (int row = 1; row <= Rows; ++row) {
        EXPECT_EQ(output(row, "_FunzioneUscita").toString(),
                  row == 9 ? QStringLiteral("Timer") : QStringLiteral("Uscita Disabilitata"))
            << "output " << outputNumber(row);
        EXPECT_EQ(output(row, "_AutoReset").toBool(), row == 9) << "output " << outputNumber(row);
    }
    expectOutputsRestored();
}

// Written, read into a second installation of the same outputs and written again: every output
// keeps its own values and the blocks are the same.
TEST_F(OutputNumbersTest, EveryOutputKeepsItsValuesThroughWriteReadWrite)
{
    giveEveryOutputItsOwnValues();
    std::vector<QByteArray> images;
    for (const int part : travellingParts())
        images.push_back(image(part));

    addGormInstallation();
    ASSERT_EQ(dm.CDSet_Kelvaro.recNo(), 2);
    ASSERT_NE(output(9, "_FunzioneUscita"), travellingFields().front().value(12));
    for (std::size_t i = 0; i < images.size(); ++i)
        read(travellingParts()[i], images[i]);
    for (int row = 1; row <= Rows; ++row)
        for (const OutputField& field : travellingFields())
            EXPECT_EQ(output(row, field.field), field.value(outputNumber(row)))
                << "output " << outputNumber(row) << " " << field.field;
    for (std::size_t i = 0; i < images.size(); ++i)
        EXPECT_EQ(image(travellingParts()[i]), images[i]) << "part " << travellingParts()[i];
    expectOutputsRestored();
}

TEST_F(OutputNumbersTest, AnOutputNumberWithoutASlotIsAnErrorNamingIt)
{
    for (const int number : {0, 18}) {
        setOutput(9, "_ID", number);
        const int row = number == 0 ? 1 : Rows; // the table is ordered by the numbers
        for (const int direction : {1, 0}) {
            if (direction == 0)
                panel.queueReply(QByteArray(64, '\0'));
            try {
                codec->TransferPart(13, 0, direction);
                FAIL() << number;
            } catch (const CodecError& error) {
                EXPECT_EQ(error.message(),
                          QStringLiteral("Part 13 (Configuration: Outputs Function part): "
                                         "CDSet_Uscite, row %1, field _ID: output %2 has no slot "
                                         "(outputs are 1 to 17)")
                              .arg(row)
                              .arg(number));
            }
        }
        setOutput(row, "_ID", 12);
    }
}

} // namespace

} // namespace kvr::test
