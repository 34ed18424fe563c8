// The parts that carry the inputs' settings, on a new "MODEL TARN V2" installation (12 inputs,
// 4 adaptation rows): rows to the exact bytes of each block and back.

#include "codec_fixture.h"
#include "support/byte_values.h"
#include "support/qstring_printer.h"

#include "codec/codec_error.h"

#include <gtest/gtest.h>

namespace kvr::test {

namespace {

constexpr int TarnInputs = 12;

QByteArray filled(std::initializer_list<std::pair<int, char>> runs)
{
    QByteArray block;
    for (const auto& [count, byte] : runs)
        block.append(count, byte);
    return block;
}

class InputPartsTest : public CodecTest
{
protected:
    void SetUp() override
    {
        CodecTest::SetUp();
        ASSERT_EQ(dm.CDSet_Ingressi.recordCount(), TarnInputs);
        dm.CDSet_Ingressi.setRecNo(3);
    }

    // The block written for `block` of `part`.
    QByteArray written(int part, int block = 0)
    {
        panel.requests.clear();
        EXPECT_EQ(codec->TransferPart(part, block, 1), ExchangeResult::Done);
        EXPECT_EQ(panel.requests.size(), 1);
        return panel.requests.value(0).data;
    }

    // Every block of `part`, one after the other.
    QByteArray writtenPart(int part, int blocks)
    {
        QByteArray all;
        for (int block = 0; block < blocks; ++block)
            all += written(part, block);
        return all;
    }

    // Reads `image` into the installation, 64 bytes a block.
    void read(int part, const QByteArray& image)
    {
        for (int block = 0; block * 64 < image.size(); ++block) {
            panel.queueReply(image.mid(block * 64, 64));
            ASSERT_EQ(codec->TransferPart(part, block, 0), ExchangeResult::Done) << block;
        }
    }

    void setInput(int row, const char* field, const QVariant& value)
    {
        Table& inputs = dm.CDSet_Ingressi;
        const int current = inputs.recNo();
        inputs.setRecNo(row);
        inputs.edit();
        inputs.fieldByName(QString::fromLatin1(field)).setValue(value);
        inputs.post();
        inputs.setRecNo(current);
    }

    QVariant input(int row, const char* field) const
    {
        return valueAt(dm.CDSet_Ingressi, row, field);
    }

    void expectInputsRestored()
    {
        EXPECT_EQ(dm.CDSet_Ingressi.recNo(), 3);
        EXPECT_FALSE(dm.CDSet_Ingressi.isEditing());
    }
};

// ---- a new installation -----------------------------------------------------------------------

TEST_F(InputPartsTest, ANewInstallationWritesTheDefaultsOfEveryInput)
{
    const struct
    {
        int part;
        int blocks;
        QByteArray bytes;
    } cases[] = {
        {3, 1, filled({{12, 0x00}, {52, 0x2D}})},
        {4, 1, filled({{64, 0x2D}})},
        {5, 2, filled({{64, 0}, {12, 1}, {52, 0}})},
        {7, 8, filled({{512, 0x2D}})},
        {8, 8, filled({{512, 0}})},
        {9, 1, filled({{64, 0x32}})},
        {10, 1, filled({{12, 30}, {52, 0}})},
        // every input "N.O.", the four adaptation values 0
        {11, 1, filled({{32, 0}, {1, char(0xFF)}, {1, 0x0F}, {30, 0}})},
        {12, 1, filled({{12, 1}, {52, 0}})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(writtenPart(c.part, c.blocks), c.bytes) << "part " << c.part;
        expectInputsRestored();
    }
}

// What is written is read back unchanged, into a second installation of the same model.
TEST_F(InputPartsTest, EachPartReadsBackWhatItWrote)
{
    setInput(1, "_TipoIngresso", QStringLiteral("3B-2k2-1k-4k7"));
    setInput(2, "_TipoIngresso", QStringLiteral("Radio"));
    setInput(1, "_FuncIngresso", QStringLiteral("Guasto"));
    setInput(12, "_FuncIngresso", QStringLiteral("Solo ON"));
    setInput(4, "_Pz3", true);
    setInput(4, "_Pz8", true);
    setInput(5, "_TipoChiamataTel8", QStringLiteral("Voce + SMS"));
    setInput(12, "_TipoChiamataTel1", QStringLiteral("SMS"));
    setInput(6, "_IMsg2", 300);
    setInput(7, "_AttSirIngresso", QStringLiteral("Interna"));
    setInput(8, "_TimeInIngresso", 255);
    setInput(9, "_BloccoEx", true);
    setInput(10, "_TipoNc", QStringLiteral("N.C."));
    setInput(11, "_ImpulsiIngresso", 7);
    const int blocks[] = {0, 0, 0, 1, 1, 2, 0, 8, 8, 1, 1, 1, 1};
    for (const int part : {3, 4, 5, 7, 8, 9, 10, 11, 12}) {
        const QByteArray image = writtenPart(part, blocks[part]);
        if (part == 8)
            continue; // word 300 has no vocabulary row: see the message words' tests
        read(part, image);
        EXPECT_EQ(writtenPart(part, blocks[part]), image) << "part " << part;
        expectInputsRestored();
    }
}

// ---- part 3 -------------------------------------------------------------------------------------

TEST_F(InputPartsTest, InputTypesTravelAsTheirPositionInTheBalancingList)
{
    const struct
    {
        const char* type;
        int byte;
    } cases[] = {{"Non Configurato", 0}, {"Radio", 3}, {"1B-4k7", 8}, {"3B-2k2-1k-4k7", 15},
                 {"", 0},                {"nothing", 0}};
    for (const auto& c : cases) {
        setInput(2, "_TipoIngresso", QString::fromUtf8(c.type));
        EXPECT_EQ(quint8(written(3).at(1)), c.byte) << c.type;
    }
    QByteArray image(64, 0);
    image[0] = 3;
    image[1] = 15;
    image[2] = 16;
    image[3] = char(0xFF);
    setInput(3, "_TipoIngresso", QStringLiteral("Radio"));
    read(3, image);
    EXPECT_EQ(input(1, "_TipoIngresso").toString(), QStringLiteral("Radio"));
    EXPECT_EQ(input(2, "_TipoIngresso").toString(), QStringLiteral("3B-2k2-1k-4k7"));
    EXPECT_EQ(input(3, "_TipoIngresso").toString(), QStringLiteral("Non Configurato"))
        << "16 is beyond the list";
    EXPECT_EQ(input(4, "_TipoIngresso").toString(), QStringLiteral("Non Configurato"));
    expectInputsRestored();
}

TEST_F(InputPartsTest, ReadingARadioTypeAddsTheInputsRadioZoneAsAnEditDoes)
{
    QByteArray image(64, 0);
    image[4] = 3;
    const int zonesBefore = dm.CDSet_ZoneRadio.recordCount();
    read(3, image);
    ASSERT_EQ(dm.CDSet_ZoneRadio.recordCount(), zonesBefore + 1);
    dm.CDSet_ZoneRadio.last();
    EXPECT_EQ(dm.CDSet_ZoneRadio.fieldByName(u"_ID").asInteger(), 5);
    read(3, QByteArray(64, 0));
    EXPECT_EQ(dm.CDSet_ZoneRadio.recordCount(), zonesBefore);
}

// ---- parts 4 and 9 ------------------------------------------------------------------------------

TEST_F(InputPartsTest, FunctionsAndSirensTravelAsTheirLetters)
{
    const struct
    {
        int part;
        const char* field;
        const char* text;
        char letter; // written
        const char* readBack;
    } cases[] = {
        {4, "_FuncIngresso", "Allarme istantaneo", 'A', "Allarme istantaneo"},
        {4, "_FuncIngresso", "Guasto", 'F', "Guasto"},
        {4, "_FuncIngresso", "", '-', "Panico silenzioso 24h"},
        {4, "_FuncIngresso", "unknown", '-', "Panico silenzioso 24h"},
        {9, "_AttSirIngresso", "Interna", 'I', "Interna"},
        {9, "_AttSirIngresso", "Esterna", 'E', "Esterna"},
        {9, "_AttSirIngresso", "", '2', "Tutte"},
    };
    for (const auto& c : cases) {
        setInput(6, c.field, QString::fromUtf8(c.text));
        const QByteArray block = written(c.part);
        EXPECT_EQ(block.at(5), c.letter) << c.text;
        read(c.part, block);
        EXPECT_EQ(input(6, c.field).toString(), QString::fromUtf8(c.readBack)) << c.text;
    }
}

TEST_F(InputPartsTest, AnUnknownFunctionOrSirenLetterKeepsTheField)
{
    setInput(1, "_FuncIngresso", QStringLiteral("Rapina"));
    setInput(1, "_AttSirIngresso", QStringLiteral("Esterna"));
    for (const int part : {4, 9})
        read(part, filled({{1, 'Q'}, {63, 0}}));
    EXPECT_EQ(input(1, "_FuncIngresso").toString(), QStringLiteral("Rapina"));
    EXPECT_EQ(input(1, "_AttSirIngresso").toString(), QStringLiteral("Esterna"));
}

TEST_F(InputPartsTest, ReadingAnOnOffFunctionOpensThePartialsAsAnEditDoes)
{
    read(4, filled({{1, 'O'}, {1, 'A'}, {62, '-'}}));
    EXPECT_EQ(input(1, "_FuncIngresso").toString(), QStringLiteral("On/Off"));
    EXPECT_TRUE(input(1, "_EnablePzX").toBool());
    EXPECT_FALSE(input(2, "_EnablePzX").toBool());
}

// ---- parts 10 and 12 ----------------------------------------------------------------------------

TEST_F(InputPartsTest, EntryTimesAndPulsesTravelAsOneUnsignedByte)
{
    for (const auto& [part, field] : {std::pair{10, "_TimeInIngresso"}, {12, "_ImpulsiIngresso"}}) {
        setInput(2, field, 255);
        setInput(3, field, 0);
        setInput(4, field, 258);
        const QByteArray block = written(part);
        EXPECT_EQ(block.mid(1, 3), bytes({255, 0, 2})) << field << ": the low 8 bits";
        read(part, filled({{1, 9}, {1, char(200)}, {62, 0}}));
        EXPECT_EQ(input(1, field).toInt(), 9) << field;
        EXPECT_EQ(input(2, field).toInt(), 200) << field;
        EXPECT_EQ(input(3, field).toInt(), 0) << field;
    }
}

} // namespace

} // namespace kvr::test
