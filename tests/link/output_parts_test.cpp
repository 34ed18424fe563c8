// The parts that carry the outputs' settings: rows to the exact bytes of each block and back, on
// a new "MODEL TARN V2" installation (5 outputs) and on a "MODEL GORM V2" one whose output
// numbers have a gap.

#include "codec_fixture.h"
#include "support/byte_values.h"
#include "support/qstring_printer.h"

#include "codec/codec_error.h"
#include "codec/message_words.h"
#include "codec/wire_format.h"
#include "texts/lookup_lists.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kvr::test {

namespace {

// Outputs on a new "MODEL TARN V2" installation, one row each; row n is output n, so it uses slot
// index n - 1.
constexpr int TarnOutputs = 5;
// The panel's output slots, for outputs 1 to 17: each one-byte field takes 17 bytes, and a
// two-byte duration takes 34.
constexpr int OutputSlots = 17;

// Blocks per part.
int blocksOf(int part)
{
    // Part 17 spans three 64-byte blocks, 192 bytes, with eight bytes for each output slot; every
    // other part fits in one block.
    return part == 17 ? 3 : 1;
}

// The codec fixture pointed at the outputs table, which a new installation fills with five rows.
class OutputPartsTest : public RowsCodecTest
{
protected:
    Table& rows() const override { return dm.CDSet_Uscite; }
    int newInstallationRows() const override { return TarnOutputs; }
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
        // no pulse, "NORMALE"; no delay, "Solo ad impianto disinserito"
        {14, filled({{34, 0}, {17, '0'}})},
        {15, filled({{34, 0}, {5, 'D'}, {12, 'X'}})},
        {16, filled({{17, 0}})},
        {17, filled({{192, 0}})},
    };
    for (const auto& c : cases) {
        // Part 14 is 34 zero duration bytes and then 17 '0' polarity letters. Part 15 is 34 zero
        // delay bytes, then 'D' for each of the five outputs, then the 'X' pre-fill in the twelve
        // empty slots.
        EXPECT_EQ(writtenPart(c.part, blocksOf(c.part)), c.bytes) << "part " << c.part;
        expectRowsRestored();
    }
}

// ---- part 13 -----------------------------------------------------------------------------------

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
    // Empty and unknown function texts are written as '-', and so they read back as "Uscita
    // Disabilitata".
    for (const auto& c : cases) {
        setRow(4, "_FunzioneUscita", QString::fromUtf8(c.function));
        setRow(4, "_AutoReset", true);
        const QByteArray block = written(13);
        // Row 4 is output 4, so its letter sits at byte 3 and its auto-reset digit at 17 + 3,
        // after the 17 letters.
        EXPECT_EQ(block.at(3), c.letter) << c.function;
        EXPECT_EQ(block.at(17 + 3), '1') << c.function;
        // Auto-reset is cleared before the read, so only the '1' in the block can set it back.
        setRow(4, "_AutoReset", false);
        read(13, block);
        EXPECT_EQ(rowValue(4, "_FunzioneUscita").toString(), QString::fromUtf8(c.readBack))
            << c.function;
        EXPECT_TRUE(rowValue(4, "_AutoReset").toBool()) << c.function;
        expectRowsRestored();
    }
}

TEST_F(OutputPartsTest, AnUnknownFunctionLetterKeepsTheFieldAndOnlyADigitOneIsAutoReset)
{
    // 'W' is no function letter, so row 1 keeps "Chime", while rows 2 to 5 read 'A' as "Allarme".
    setRow(1, "_FunzioneUscita", QStringLiteral("Chime"));
    const char autoReset[] = {'1', '0', 1, 'x', '1'};
    QByteArray image = filled({{1, 'W'}, {4, 'A'}, {12, '-'}, {17, '0'}});
    // The auto-reset bytes for outputs 1 to 5 are '1', '0', the value 1, 'x' and '1'; only outputs
    // 1 and 5 come back as auto-reset.
    for (int slot = 0; slot < TarnOutputs; ++slot)
        image[17 + slot] = autoReset[slot];
    read(13, image);
    EXPECT_EQ(rowValue(1, "_FunzioneUscita").toString(), QStringLiteral("Chime"));
    for (int row = 2; row <= TarnOutputs; ++row)
        EXPECT_EQ(rowValue(row, "_FunzioneUscita").toString(), QStringLiteral("Allarme")) << row;
    for (int row = 1; row <= TarnOutputs; ++row)
        EXPECT_EQ(rowValue(row, "_AutoReset").toBool(), autoReset[row - 1] == '1') << row;
    expectRowsRestored();
}

TEST_F(OutputPartsTest, ReadingAPilotOutputOpensItsPhonesAsAnEditDoes)
{
    // Output 1 reads 'P', "Pilot", and so gets its phone links opened; output 2 reads 'A' and does
    // not.
    read(13, filled({{1, 'P'}, {1, 'A'}, {15, '-'}, {17, '0'}}));
    EXPECT_TRUE(rowValue(1, "_EnableAssociaTelx").toBool());
    EXPECT_FALSE(rowValue(2, "_EnableAssociaTelx").toBool());
}

// ---- parts 14 and 15 ---------------------------------------------------------------------------

TEST_F(OutputPartsTest, DurationsTravelAsSecondsLowByteFirst)
{
    // Durations go as a 16-bit count of seconds, low byte first. "01:01:01" is 3661 s, 0x0E4D,
    // sent as 4D 0E. "17:59:59" is 64799 s, 0xFD1F. Dots work as separators, and an empty text is
    // zero.
    const struct
    {
        const char* text;
        QByteArray bytes;
    } writes[] = {
        {"01:01:01", bytes({0x4D, 0x0E})},
        {"00:00:30", bytes({30, 0})},
        {"00.00.30", bytes({30, 0})},
        {"17:59:59", bytes({0x1F, 0xFD})},
        {"", bytes({0, 0})},
    };
    const struct
    {
        QByteArray bytes;
        const char* text;
    } reads[] = {
        {bytes({0x4D, 0x0E}), "01:01:01"},
        {bytes({30, 0}), "00:00:30"},
        {bytes({0, 0}), "00:00:00"},
        // 18:12:15, lowered by the field's rule as an edit is
        {bytes({0xFF, 0xFF}), "17:12:15"},
    };
    // Parts 14 and 15 lay out their durations alike; row 2 is output 2, whose two bytes sit at
    // offsets 2 and 3.
    for (const auto& [part, field] : {std::pair{14, "_PulseDuration"}, {15, "_PulseDelay"}}) {
        for (const auto& c : writes) {
            setRow(2, field, QString::fromUtf8(c.text));
            EXPECT_EQ(written(part).mid(2, 2), c.bytes) << field << " " << c.text;
        }
        for (const auto& c : reads) {
            // Each read starts from a written block, so only row 2's two bytes differ from what
            // the rows already hold.
            QByteArray image = written(part);
            image.replace(2, 2, c.bytes);
            read(part, image);
            EXPECT_EQ(rowValue(2, field).toString(), QString::fromUtf8(c.text)) << field;
        }
        expectRowsRestored();
    }
}

// Letters follow the 34 duration bytes, so row 5 has its letter at 34 + 4. Empty and unknown texts
// are written as the default letter and read back as that letter's text.
TEST_F(OutputPartsTest, PolaritiesAndConditionsTravelAsTheirLetters)
{
    const struct
    {
        int part;
        const char* field;
        const char* text;
        char letter; // written
        const char* readBack;
    } cases[] = {
        {14, "_Polarita", "INVERTITA", '1', "INVERTITA"},
        {14, "_Polarita", "NORMALE", '0', "NORMALE"},
        {14, "_Polarita", "", '0', "NORMALE"},
        {14, "_Polarita", "other", '0', "NORMALE"},
        {15, "_CondFunzionamento", "Sempre", 'X', "Sempre"},
        {15, "_CondFunzionamento", "Almeno un parziale", 'A', "Almeno un parziale"},
        {15, "_CondFunzionamento", "PARZIALE 8", '8', "PARZIALE 8"},
        {15, "_CondFunzionamento", "", 'D', "Solo ad impianto disinserito"},
        {15, "_CondFunzionamento", "other", 'D', "Solo ad impianto disinserito"},
    };
    for (const auto& c : cases) {
        setRow(5, c.field, QString::fromUtf8(c.text));
        const QByteArray block = written(c.part);
        EXPECT_EQ(block.at(34 + 4), c.letter) << c.text;
        read(c.part, block);
        EXPECT_EQ(rowValue(5, c.field).toString(), QString::fromUtf8(c.readBack)) << c.text;
        expectRowsRestored();
    }
}

TEST_F(OutputPartsTest, AnUnknownPolarityReadsAsNormalAndAnUnknownConditionKeepsTheField)
{
    // Every row starts at values the block's letters are not expected to produce, so a field that
    // is kept shows.
    for (int row = 1; row <= TarnOutputs; ++row) {
        setRow(row, "_Polarita", QStringLiteral("INVERTITA"));
        setRow(row, "_CondFunzionamento", QStringLiteral("Totale"));
    }
    // The polarity letters are '1', '0', 'x', byte 0 and '2'; only '1' reads as "INVERTITA", and
    // every other letter reads as "NORMALE".
    read(14, QByteArray(34, '\0') + bytes({'1', '0', 'x', 0, '2'}) + QByteArray(12, '0'));
    // None of the condition letters 'Q', byte 0, 'Z', '9' and '#' is taken, so each row keeps
    // "Totale".
    read(15, QByteArray(34, '\0') + bytes({'Q', 0, 'Z', '9', '#'}) + QByteArray(12, 'X'));
    const char* polarities[] = {"INVERTITA", "NORMALE", "NORMALE", "NORMALE", "NORMALE"};
    for (int row = 1; row <= TarnOutputs; ++row) {
        EXPECT_EQ(rowValue(row, "_Polarita").toString(), QString::fromUtf8(polarities[row - 1]))
            << row;
        EXPECT_EQ(rowValue(row, "_CondFunzionamento").toString(), QStringLiteral("Totale")) << row;
    }
    expectRowsRestored();
}

// ---- part 16 -----------------------------------------------------------------------------------

TEST_F(OutputPartsTest, LinkedPhonesAreOneBitEachInTheOutputsByte)
{
    // Phone n is bit n - 1 of the output's byte, so phones 1 and 8 on output 3 give 0x81 at byte
    // 2.
    setRow(3, "_AssociaTel1", true);
    setRow(3, "_AssociaTel8", true);
    EXPECT_EQ(written(16), filled({{2, 0}, {1, char(0x81)}, {14, 0}}));
    // Reading 0x42 into output 1 sets phones 2 and 7 (bits 1 and 6), while output 3's zero byte
    // clears the phones set above.
    read(16, filled({{1, 0x42}, {16, 0}}));
    for (int phone = 1; phone <= 8; ++phone) {
        const QByteArray field = QStringLiteral("_AssociaTel%1").arg(phone).toLatin1();
        EXPECT_EQ(rowValue(1, field.constData()).toBool(), phone == 2 || phone == 7) << phone;
        EXPECT_FALSE(rowValue(3, field.constData()).toBool()) << phone;
    }
    expectRowsRestored();
}

// ---- part 17 -----------------------------------------------------------------------------------

TEST_F(OutputPartsTest, MessageWordsAreTheFirstFourWordsHighByteFirst)
{
    // Each output has eight bytes, four words high byte first, so row 2 starts at byte 8: 300 is
    // 01 2C and 186 is 00 BA. _IMsg5 is not written.
    setRow(2, "_IMsg1", 1);
    setRow(2, "_IMsg2", 300);
    setRow(2, "_IMsg3", 186);
    setRow(2, "_IMsg4", 0x1234);
    setRow(2, "_IMsg5", 7);
    EXPECT_EQ(writtenPart(17, 3),
              QByteArray(8, 0) + bytes({0, 1, 1, 0x2C, 0, 0xBA, 0x12, 0x34}) + QByteArray(176, 0));
    expectRowsRestored();

    expectFourMessageWordsRead(17, 192, 8 * 4, 5);
}

// Every word is looked up before any output changes: output 1's sound words are not taken
// either.
TEST_F(OutputPartsTest, AWordTheVocabularyDoesNotHaveIsAnErrorNamingTheFieldAndChangesNoOutput)
{
    // Output 1 has words 9 to 12; output 2's fourth word is 187.
    QByteArray image(192, 0);
    image.replace(0, 8, bytes({0, 9, 0, 10, 0, 11, 0, 12}));
    image.replace(8 * 1, 8, bytes({0, 9, 0, 10, 0, 11, 0, 187}));
    const QStringList before = messageWordsOf(dm.CDSet_Uscite, TravellingWords);
    try {
        read(17, image);
        FAIL() << "there is no word 187";
    } catch (const CodecError& error) {
        // Word w is row w + 1 of CDSet_Messaggi, so word 187 would be row 188 in a table of 187
        // rows. The message names output 2's text field _Msg4, not the word field.
        EXPECT_EQ(error.message(),
                  QStringLiteral("Part 17 (Configuration: Message Outputs Part): CDSet_Uscite, "
                                 "row 2, field _Msg4: CDSet_Messaggi has no row 188 (it has 187)"));
    }
    EXPECT_EQ(messageWordsOf(dm.CDSet_Uscite, TravellingWords), before);
    expectRowsRestored();
}

// ---- outputs placed by their numbers ----------------------------------------------------------

const std::vector<const char*>& phoneFields()
{
    static const std::vector<const char*> fields = {"_AssociaTel1", "_AssociaTel2", "_AssociaTel3",
                                                    "_AssociaTel4", "_AssociaTel5", "_AssociaTel6",
                                                    "_AssociaTel7", "_AssociaTel8"};
    return fields;
}

const std::vector<const char*>& wordFields()
{
    static const std::vector<const char*> fields = {"_IMsg1", "_IMsg2", "_IMsg3", "_IMsg4"};
    return fields;
}

// Each field that travels, with a value of its own for every output number.
struct OutputField
{
    int part;
    const char* field;
    // Computes the field's value from the output number alone, so a row's expected value follows
    // from its _ID wherever the row sits.
    std::function<QVariant(int output)> value;
};

const std::vector<OutputField>& travellingFields()
{
    // Output n gets function text n, auto-reset on even numbers, a pulse of 3661 × n seconds
    // (17:17:17 for output 17, below 17:59:59), polarity inverted on multiples of 3, a delay of 61
    // × n seconds and condition n mod 12.
    static const std::vector<OutputField> fields = {
        {13, "_FunzioneUscita",
         [](int output) { return lookupLists().OutputFunctionTexts7.at(output); }},
        {13, "_AutoReset", [](int output) { return output % 2 == 0; }},
        {14, "_PulseDuration", [](int output) { return durationText(3661 * output); }},
        {14, "_Polarita",
         [](int output) { return lookupLists().PolarityTexts.at(output % 3 == 0 ? 1 : 0); }},
        {15, "_PulseDelay", [](int output) { return durationText(61 * output); }},
        {15, "_CondFunzionamento",
         [](int output) { return lookupLists().OutputConditionTexts1.at(output % 12); }},
    };
    // Adds part 16's phones and part 17's words. Phone p is bit p - 1 of 37 × n: output 3 gives
    // 111, 0b1101111, which is phones 1, 2, 3, 4, 6 and 7. Word w is 4 × n + w, so output 17's
    // fourth word is 72. Fields stay grouped by part in rising order.
    static const std::vector<OutputField> all = [] {
        std::vector<OutputField> fields13to15 = fields;
        for (int phone = 1; phone <= 8; ++phone)
            fields13to15.push_back({16, phoneFields().at(phone - 1), [phone](int output) {
                                        return (((37 * output) >> (phone - 1)) & 1) != 0;
                                    }});
        for (int word = 1; word <= 4; ++word)
            fields13to15.push_back(
                {17, wordFields().at(word - 1), [word](int output) { return 4 * output + word; }});
        return fields13to15;
    }();
    return all;
}

std::vector<int> travellingParts()
{
    std::vector<int> parts;
    // Keeps a part when it differs from the last one kept. Each part appears once only because
    // travellingFields groups them, giving 13, 14, 15, 16, 17.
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
    // Rows on this installation: five base outputs plus three for each of the two expansions
    // switched on.
    static constexpr int Rows = 11;

    void SetUp() override
    {
        // Runs NewInstallationTest's set-up directly, then swaps in the Gorm installation and the
        // configuration layouts.
        NewInstallationTest::SetUp();
        addGormInstallation({1, 3});
        // Row 9 holding output 12 and row 11 holding output 14 show the gap left by expansion 2.
        ASSERT_EQ(outputNumber(9), 12);
        ASSERT_EQ(outputNumber(Rows), 14);
        useLayouts(configurationPartLayouts());
    }

    // A new installation, made current, with the given output expansions switched on.
    void addGormInstallation(std::initializer_list<int> expansions)
    {
        dm.AddDataSet(Gorm);
        for (const int expansion : expansions)
            setAt(dm.CDSet_ExpUscite, expansion, "_Enable", true);
        // Each expansion adds three rows, and expansion e brings outputs 3e + 3 to 3e + 5; so
        // expansions 1 and 3 give outputs 6 to 8 and 12 to 14.
        ASSERT_EQ(dm.CDSet_Uscite.recordCount(), TarnOutputs + 3 * int(expansions.size()));
        // Row 3 is left current, away from the first row, for the writes and reads that follow.
        dm.CDSet_Uscite.setRecNo(3);
    }

    int outputNumber(int row) const { return rowValue(row, "_ID").toInt(); }

    void giveEveryOutputItsOwnValues()
    {
        for (int row = 1; row <= dm.CDSet_Uscite.recordCount(); ++row)
            for (const OutputField& field : travellingFields())
                setRow(row, field.field, field.value(outputNumber(row)));
    }

    // The whole image of a part, over all its blocks.
    QByteArray image(int part) { return writtenPart(part, blocksOf(part)); }
};

// Output 12 uses slot index 11: 11 bytes come before it in a one-byte field, 22 in a duration and
// 88 in part 17's words.
TEST_F(OutputNumbersTest, AnOutputHasTheSlotOfItsNumberNotOfItsRow)
{
    // Output 12, on row 9.
    const struct
    {
        const char* field;
        QVariant value;
        QVariant unset;
    } values[] = {
        {"_FunzioneUscita", QStringLiteral("PARZIALE 6"), QStringLiteral("Uscita Disabilitata")},
        {"_AutoReset", true, false},
        {"_PulseDuration", QStringLiteral("00:00:05"), QStringLiteral("00:00:00")},
        {"_Polarita", QStringLiteral("INVERTITA"), QStringLiteral("NORMALE")},
        {"_PulseDelay", QStringLiteral("00:01:00"), QStringLiteral("00:00:00")},
        {"_CondFunzionamento", QStringLiteral("PARZIALE 8"),
         QStringLiteral("Solo ad impianto disinserito")},
        {"_AssociaTel1", true, false},
        {"_IMsg1", 185, 0},
    };
    // Part 17's word 185 is 00 B9 at bytes 88 and 89, hence the 89 zero bytes before 185.
    const struct
    {
        int part;
        QByteArray image;
    } images[] = {
        {13, filled({{11, '-'}, {1, '6'}, {5, '-'}, {11, '0'}, {1, '1'}, {5, '0'}})},
        {14, filled({{22, 0}, {1, 5}, {11, 0}, {11, '0'}, {1, '1'}, {5, '0'}})},
        // outputs 9 to 11 and 15 to 17 do not exist: their slots keep the pre-fill
        {15, filled({{22, 0}, {1, 60}, {11, 0}, {8, 'D'}, {3, 'X'}, {1, '8'}, {2, 'D'}, {3, 'X'}})},
        {16, filled({{11, 0}, {1, 1}, {5, 0}})},
        {17, filled({{8 * 11 + 1, 0}, {1, char(185)}, {102, 0}})},
    };
    for (const auto& v : values)
        setRow(9, v.field, v.value);
    for (const auto& c : images)
        EXPECT_EQ(image(c.part), c.image) << "part " << c.part;
    expectRowsRestored();

    // Row 9 goes back to the unset values, so only the reads can give it the values again, and no
    // other row may take them.
    for (const auto& v : values)
        setRow(9, v.field, v.unset);
    for (const auto& c : images)
        read(c.part, c.image);
    for (const auto& v : values)
        for (int row = 1; row <= Rows; ++row)
            EXPECT_EQ(rowValue(row, v.field), row == 9 ? v.value : v.unset)
                << "output " << outputNumber(row) << " " << v.field;
    expectRowsRestored();
}

// Written, read into a second installation with the same outputs and written again: every output
// keeps its own values and the blocks are the same, whichever expansions leave gaps.
TEST_F(OutputNumbersTest, EveryOutputKeepsItsValuesThroughWriteReadWrite)
{
    // The three expansion sets leave gaps in different places: outputs 1 to 5 and 12 to 14; 1 to 8
    // and 12 to 14; 1 to 8 and 12 to 17.
    for (const auto expansions : {std::initializer_list<int>{3}, {1, 3}, {1, 3, 4}}) {
        std::string which = "expansions";
        for (const int expansion : expansions)
            which += " " + std::to_string(expansion);
        addGormInstallation(expansions);
        giveEveryOutputItsOwnValues();
        std::vector<QByteArray> images;
        for (const int part : travellingParts())
            images.push_back(image(part));

        // A second fresh installation with the same expansions is the one the blocks are read
        // into.
        addGormInstallation(expansions);
        const int rows = dm.CDSet_Uscite.recordCount();
        // Makes sure the new rows do not already hold the values, so a read that changes nothing
        // cannot pass.
        ASSERT_NE(rowValue(1, "_FunzioneUscita"), travellingFields().front().value(1));
        for (std::size_t i = 0; i < images.size(); ++i)
            read(travellingParts()[i], images[i]);
        for (int row = 1; row <= rows; ++row)
            for (const OutputField& field : travellingFields())
                EXPECT_EQ(rowValue(row, field.field), field.value(outputNumber(row)))
                    << which << ", output " << outputNumber(row) << " " << field.field;
        for (int row = 1; row <= rows; ++row)
            for (const char* word : wordFields()) {
                // Each word's text field, _MsgN for _IMsgN, must hold CDSet_Messaggi's text at row
                // word + 1.
                const QByteArray text = QByteArray(word).replace("_IMsg", "_Msg");
                EXPECT_EQ(rowValue(row, text.constData()),
                          valueAt(dm.CDSet_Messaggi, rowValue(row, word).toInt() + 1, "_Messaggio"))
                    << which << ", output " << outputNumber(row) << " " << text.constData();
            }
        // Writing the read rows again must give back the first images byte for byte.
        for (std::size_t i = 0; i < images.size(); ++i)
            EXPECT_EQ(image(travellingParts()[i]), images[i])
                << which << ", part " << travellingParts()[i];
        expectRowsRestored();
    }
}

TEST_F(OutputNumbersTest, AnOutputNumberWithoutASlotIsAnErrorNamingIt)
{
    // 0 and 18 both fall outside the slots 1 to 17.
    for (const int number : {0, 18}) {
        setRow(9, "_ID", number);
        const int row = number == 0 ? 1 : Rows; // the table is ordered by the numbers
        // The same error is expected in both directions; for direction 0 the panel is given a
        // 64-byte reply to hand back.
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
        // Row `row` goes back to 12, so the next number starts from the same table.
        setRow(row, "_ID", 12);
    }
}

} // namespace

} // namespace kvr::test
