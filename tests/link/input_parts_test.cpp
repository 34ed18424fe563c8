// The parts that carry the inputs' settings, on a new "MODEL TARN V2" installation (12 inputs,
// 4 adaptation rows): rows to the exact bytes of each block and back.

#include "codec_fixture.h"
#include "support/byte_values.h"
#include "support/qstring_printer.h"

#include "codec/codec_error.h"
#include "codec/message_words.h"

#include <gtest/gtest.h>

namespace kvr::test {

namespace {

// The input rows of a new TARN installation; the part 11 tests loop over all of them.
constexpr int TarnInputs = 12;

// Points the shared rows codec fixture at CDSet_Ingressi and tells it that a new installation has
// 12 input rows.
class InputPartsTest : public RowsCodecTest
{
protected:
    Table& rows() const override { return dm.CDSet_Ingressi; }
    int newInstallationRows() const override { return TarnInputs; }
};

// ---- a new installation -----------------------------------------------------------------------

TEST_F(InputPartsTest, ANewInstallationWritesTheDefaultsOfEveryInput)
{
    // Each case is the whole image of a part, with its blocks joined. filled takes runs of (count,
    // byte), so part 3's {12, 0x00}, {52, 0x2D} is twelve zeros for the inputs and dashes over the
    // other 52 slots. In part 11, bytes 32 and 33 hold 8 + 4 = 12 set bits, one for each input.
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
        expectRowsRestored();
    }
}

// What is written is read back unchanged, into a second installation of the same model.
TEST_F(InputPartsTest, EachPartReadsBackWhatItWrote)
{
    setRow(1, "_TipoIngresso", QStringLiteral("3B-2k2-1k-4k7"));
    setRow(2, "_TipoIngresso", QStringLiteral("Radio"));
    setRow(1, "_FuncIngresso", QStringLiteral("Guasto"));
    setRow(12, "_FuncIngresso", QStringLiteral("Solo ON"));
    setRow(4, "_Pz3", true);
    setRow(4, "_Pz8", true);
    setRow(5, "_TipoChiamataTel8", QStringLiteral("Voce + SMS"));
    setRow(12, "_TipoChiamataTel1", QStringLiteral("SMS"));
    setRow(6, "_IMsg2", 300);
    setRow(7, "_AttSirIngresso", QStringLiteral("Interna"));
    setRow(8, "_TimeInIngresso", 255);
    setRow(9, "_BloccoEx", true);
    setRow(10, "_TipoNc", QStringLiteral("N.C."));
    setRow(11, "_ImpulsiIngresso", 7);
    // Indexed by part number, each entry is that part's block count, matching the cases above:
    // part 5 has 2, parts 7 and 8 have 8. Unused indices stay 0.
    const int blocks[] = {0, 0, 0, 1, 1, 2, 0, 8, 8, 1, 1, 1, 1};
    for (const int part : {3, 4, 5, 7, 8, 9, 10, 11, 12}) {
        // Part 8 is still written, so the word 300 must not stop a write; only its read is
        // skipped.
        const QByteArray image = writtenPart(part, blocks[part]);
        if (part == 8)
            continue; // word 300 has no vocabulary row: see the message words' tests
        read(part, image);
        // Writing again after the read must give the same bytes, so the round trip through the
        // rows loses nothing these values carry.
        EXPECT_EQ(writtenPart(part, blocks[part]), image) << "part " << part;
        expectRowsRestored();
    }
}

// ---- part 3 -------------------------------------------------------------------------------------

TEST_F(InputPartsTest, InputTypesTravelAsTheirPositionInTheBalancingList)
{
    // The byte is the type's position in the list. An empty or unknown text writes 0, the same as
    // Non Configurato.
    const struct
    {
        const char* type;
        int byte;
    } cases[] = {{"Non Configurato", 0}, {"Radio", 3}, {"1B-4k7", 8},
                 {"3B-2k2-1k-4k7", 15},  {"", 0},      {"nothing", 0}};
    for (const auto& c : cases) {
        setRow(2, "_TipoIngresso", QString::fromUtf8(c.type));
        // Row 2 is the second input, so its type is byte 1 of the single block.
        EXPECT_EQ(quint8(written(3).at(1)), c.byte) << c.type;
    }
    QByteArray image(64, 0);
    image[0] = 3;
    image[1] = 15;
    // Input 4's byte 0xFF is far beyond the last position, 15, and also reads as Non Configurato.
    image[2] = 16;
    image[3] = char(0xFF);
    // Row 3 is set first, so the read must overwrite a real value with Non Configurato rather than
    // just leave a default.
    setRow(3, "_TipoIngresso", QStringLiteral("Radio"));
    read(3, image);
    EXPECT_EQ(rowValue(1, "_TipoIngresso").toString(), QStringLiteral("Radio"));
    EXPECT_EQ(rowValue(2, "_TipoIngresso").toString(), QStringLiteral("3B-2k2-1k-4k7"));
    EXPECT_EQ(rowValue(3, "_TipoIngresso").toString(), QStringLiteral("Non Configurato"))
        << "16 is beyond the list";
    EXPECT_EQ(rowValue(4, "_TipoIngresso").toString(), QStringLiteral("Non Configurato"));
    expectRowsRestored();
}

TEST_F(InputPartsTest, ReadingARadioTypeAddsTheInputsRadioZoneAsAnEditDoes)
{
    QByteArray image(64, 0);
    // Byte 4 is input 5, and 3 is Radio's position. Reading it must add one radio zone with _ID 5,
    // as editing the type does.
    image[4] = 3;
    const int zonesBefore = dm.CDSet_ZoneRadio.recordCount();
    read(3, image);
    ASSERT_EQ(dm.CDSet_ZoneRadio.recordCount(), zonesBefore + 1);
    dm.CDSet_ZoneRadio.last();
    EXPECT_EQ(dm.CDSet_ZoneRadio.fieldByName(u"_ID").asInteger(), 5);
    // An all-zero block makes input 5 Non Configurato again, and its zone goes away.
    read(3, QByteArray(64, 0));
    EXPECT_EQ(dm.CDSet_ZoneRadio.recordCount(), zonesBefore);
}

// ---- parts 4 and 9 ------------------------------------------------------------------------------

TEST_F(InputPartsTest, FunctionsAndSirensTravelAsTheirLetters)
{
    // An empty or unknown function writes '-', which reads back as Panico silenzioso 24h. An empty
    // siren writes '2', which reads back as Tutte. Those texts do not survive the round trip.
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
        setRow(6, c.field, QString::fromUtf8(c.text));
        const QByteArray block = written(c.part);
        // Row 6 is input 6, at byte 5 of the block.
        EXPECT_EQ(block.at(5), c.letter) << c.text;
        read(c.part, block);
        EXPECT_EQ(rowValue(6, c.field).toString(), QString::fromUtf8(c.readBack)) << c.text;
    }
}

TEST_F(InputPartsTest, AnUnknownFunctionOrSirenLetterKeepsTheField)
{
    setRow(1, "_FuncIngresso", QStringLiteral("Rapina"));
    setRow(1, "_AttSirIngresso", QStringLiteral("Esterna"));
    for (const int part : {4, 9})
        read(part, filled({{1, 'Q'}, {63, 0}}));
    EXPECT_EQ(rowValue(1, "_FuncIngresso").toString(), QStringLiteral("Rapina"));
    EXPECT_EQ(rowValue(1, "_AttSirIngresso").toString(), QStringLiteral("Esterna"));
}

TEST_F(InputPartsTest, ReadingAnOnOffFunctionOpensThePartialsAsAnEditDoes)
{
    // Input 1 gets O, which reads as On/Off, and input 2 gets A; only input 1's _EnablePzX must be
    // set.
    read(4, filled({{1, 'O'}, {1, 'A'}, {62, '-'}}));
    EXPECT_EQ(rowValue(1, "_FuncIngresso").toString(), QStringLiteral("On/Off"));
    EXPECT_TRUE(rowValue(1, "_EnablePzX").toBool());
    EXPECT_FALSE(rowValue(2, "_EnablePzX").toBool());
}

// ---- parts 10 and 12 ----------------------------------------------------------------------------

TEST_F(InputPartsTest, EntryTimesAndPulsesTravelAsOneUnsignedByte)
{
    for (const auto& [part, field] : {std::pair{10, "_TimeInIngresso"}, {12, "_ImpulsiIngresso"}}) {
        setRow(2, field, 255);
        setRow(3, field, 0);
        // 258 does not fit a byte: 258 = 256 + 2, so it is written as 2.
        setRow(4, field, 258);
        const QByteArray block = written(part);
        EXPECT_EQ(block.mid(1, 3), bytes({255, 0, 2})) << field << ": the low 8 bits";
        // The read gives inputs 1 to 3 the values 9, 200 and 0; 200 must read as unsigned, not as
        // -56.
        read(part, filled({{1, 9}, {1, char(200)}, {62, 0}}));
        EXPECT_EQ(rowValue(1, field).toInt(), 9) << field;
        EXPECT_EQ(rowValue(2, field).toInt(), 200) << field;
        EXPECT_EQ(rowValue(3, field).toInt(), 0) << field;
    }
}

// ---- part 5 -------------------------------------------------------------------------------------

class InputPartialsTest : public InputPartsTest
{
protected:
    static constexpr int Part = 5;

    void SetUp() override
    {
        InputPartsTest::SetUp();
        // The refusal tests rely on exactly 32 users: 33 is the first user number that must be
        // refused.
        ASSERT_EQ(dm.CDSet_Utenti.recordCount(), 32);
        // The users' table is moved to row 7, so each test can check that looking users up leaves
        // it there.
        dm.CDSet_Utenti.setRecNo(7);
    }

    QString userName(int row) const { return valueAt(dm.CDSet_Utenti, row, "_Nome").toString(); }

    // The two blocks, with input 3's partials and linked user.
    static QByteArray image(std::uint8_t partials, std::uint8_t user)
    {
        QByteArray both(128, 0);
        both[2] = char(partials);
        both[64 + 2] = char(user);
        return both;
    }
};

TEST_F(InputPartialsTest, PartialsAreBitsAndTheLinkedUserItsNumberInTheSecondBlock)
{
    setRow(3, "_Pz1", true);
    setRow(3, "_Pz8", true);
    setRow(3, "_LinkUserID", 5);
    setRow(4, "_Pz2", true);
    setRow(4, "_LinkUserID", 0);
    // Partials 1 and 8 are bits 0 and 7, so input 3 gets 0x01 + 0x80 = 0x81; input 4's partial 2
    // is 0x02.
    EXPECT_EQ(written(Part, 0), filled({{2, 0}, {1, char(0x81)}, {1, 0x02}, {60, 0}}));
    // Inputs 1 and 2 keep their default user 1, input 3 links user 5, input 4 user 0 and inputs 5
    // to 12 user 1. The last 52 slots stay 0.
    EXPECT_EQ(written(Part, 1), filled({{2, 1}, {1, 5}, {1, 0}, {8, 1}, {52, 0}}));
    expectRowsRestored();
    EXPECT_EQ(dm.CDSet_Utenti.recNo(), 7);
}

TEST_F(InputPartialsTest, ReadingLinksTheUserOnThatRowAsTheEditorDoes)
{
    // 0x44 sets bits 2 and 6, which are partials 3 and 7. Input 1's bytes are zero, so it gets no
    // user.
    read(Part, image(0x44, 5));
    EXPECT_EQ(rowValue(3, "_LinkUser").toString(), userName(5));
    EXPECT_EQ(rowValue(3, "_LinkUserID").toInt(), 5);
    for (int partial = 1; partial <= 8; ++partial)
        EXPECT_EQ(rowValue(3, QStringLiteral("_Pz%1").arg(partial).toLatin1().constData()).toBool(),
                  partial == 3 || partial == 7)
            << partial;
    EXPECT_EQ(rowValue(1, "_LinkUser").toString(), QString()) << "user 0 is none";
    EXPECT_EQ(rowValue(1, "_LinkUserID").toInt(), 0);
    expectRowsRestored();
    EXPECT_EQ(dm.CDSet_Utenti.recNo(), 7);
}

TEST_F(InputPartialsTest, UserZeroIsNoUserAndIsWrittenBackAsZero)
{
    read(Part, image(0, 0));
    EXPECT_EQ(rowValue(3, "_LinkUser").toString(), QString());
    EXPECT_EQ(rowValue(3, "_LinkUserID").toInt(), 0);
    // With every input's user at 0, the second block is all zeros rather than the default 1s.
    EXPECT_EQ(written(Part, 1), QByteArray(64, 0));
}

TEST_F(InputPartialsTest, AUserTheTableDoesNotHaveIsRefusedBeforeAnyInputChanges)
{
    // 33 is one past the 32 users; 255 is the largest value a byte holds.
    for (const int user : {33, 64, 65, 255}) {
        try {
            read(Part, image(0xFF, std::uint8_t(user)));
            FAIL() << user;
        } catch (const CodecError& error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("Part 5 (Configuration: Inputs Partials part): "
                                     "CDSet_Ingressi, row 3, field _LinkUser: user %1 does not "
                                     "exist (there are 32 users)")
                          .arg(user));
        }
        // The image sets every partial of input 3, yet _Pz1 stays off and the user stays 1, so the
        // user is checked before any field changes.
        EXPECT_FALSE(rowValue(3, "_Pz1").toBool()) << user;
        EXPECT_EQ(rowValue(3, "_LinkUserID").toInt(), 1) << user;
        expectRowsRestored();
        EXPECT_EQ(dm.CDSet_Utenti.recNo(), 7);
    }
}

// ---- parts 7 and 8 ----------------------------------------------------------------------------

TEST_F(InputPartsTest, CallTypesAreEightLettersPerInputByItsNumber)
{
    setRow(1, "_TipoChiamataTel1", QStringLiteral("SMS"));
    setRow(1, "_TipoChiamataTel8", QStringLiteral("Voce + SMS"));
    setRow(9, "_TipoChiamataTel2", QStringLiteral("Voce"));
    setRow(12, "_TipoChiamataTel3", QStringLiteral("odd"));
    // Each input has eight bytes, one for each phone. Input 1 takes bytes 0 to 7, so its phone 1
    // is byte 0 and its phone 8 byte 7. Input 9 opens block 1. Input 12's odd text writes '-'.
    EXPECT_EQ(written(7, 0), filled({{1, 'S'}, {6, '-'}, {1, 'T'}, {56, '-'}}));
    EXPECT_EQ(written(7, 1), filled({{1, '-'}, {1, 'V'}, {62, '-'}}));
    for (int block = 2; block < 8; ++block)
        EXPECT_EQ(written(7, block), QByteArray(64, '-')) << "no input in block " << block;
    expectRowsRestored();

    // The image starts all V. Input 5's record begins at byte 8 × 4 = 32, where its first four
    // phones get T, S, '-' and the unknown x.
    QByteArray image(512, 'V');
    image[8 * 4 + 0] = 'T';
    image[8 * 4 + 1] = 'S';
    image[8 * 4 + 2] = '-';
    image[8 * 4 + 3] = 'x';
    read(7, image);
    EXPECT_EQ(rowValue(5, "_TipoChiamataTel1").toString(), QStringLiteral("Voce + SMS"));
    EXPECT_EQ(rowValue(5, "_TipoChiamataTel2").toString(), QStringLiteral("SMS"));
    EXPECT_EQ(rowValue(5, "_TipoChiamataTel3").toString(), QStringLiteral("-"));
    EXPECT_EQ(rowValue(5, "_TipoChiamataTel4").toString(), QStringLiteral("-")) << "unknown letter";
    // Input 12's last phone keeps the V the image was filled with.
    EXPECT_EQ(rowValue(12, "_TipoChiamataTel8").toString(), QStringLiteral("Voce"));
    expectRowsRestored();
}

TEST_F(InputPartsTest, MessageWordsAreFourWordsHighByteFirstPerInput)
{
    setRow(9, "_IMsg1", 1);
    setRow(9, "_IMsg2", 300);
    setRow(9, "_IMsg3", 186);
    setRow(9, "_IMsg4", 0x1234);
    setRow(9, "_IMsg5", 7);
    // Input 9 is the first record of block 1. Each word is two bytes, high first: 300 = 0x012C and
    // 186 = 0x00BA. A fifth word, _IMsg5, has no room in the eight bytes.
    EXPECT_EQ(written(8, 1), bytes({0, 1, 1, 0x2C, 0, 0xBA, 0x12, 0x34}) + QByteArray(56, 0));
    expectRowsRestored();

    expectFourMessageWordsRead(8, 512, 8 * 2, 3);
}

// Every word is looked up before any input changes: input 1's sound words are not taken either.
TEST_F(InputPartsTest, AWordTheVocabularyDoesNotHaveIsAnErrorNamingTheFieldAndChangesNoInput)
{
    QByteArray image(512, 0);
    // Input 1's four words, 9 to 12, are known. Input 2's second word is 187, which the vocabulary
    // lacks; the message names it as row 188.
    image.replace(0, 8, bytes({0, 9, 0, 10, 0, 11, 0, 12}));
    image.replace(8 * 1, 4, bytes({0, 9, 0, 187}));
    const QStringList before = messageWordsOf(dm.CDSet_Ingressi, TravellingWords);
    try {
        read(8, image);
        FAIL() << "there is no word 187";
    } catch (const CodecError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Part 8 (Configuration: Message Inputs Part): CDSet_Ingressi, "
                                 "row 2, field _Msg2: CDSet_Messaggi has no row 188 (it has 187)"));
    }
    EXPECT_EQ(messageWordsOf(dm.CDSet_Ingressi, TravellingWords), before);
    expectRowsRestored();
}

TEST_F(InputPartsTest, MoreThanEightInputsInOneBlockOfRecordsLeaveTheBlockAtItsPreFill)
{
    setRow(1, "_TipoChiamataTel1", QStringLiteral("SMS"));
    setRow(1, "_IMsg1", 5);
    // An extra row with _ID 8 gives two rows the same input number, so nine rows fall in block 0.
    // That block keeps its pre-fill of dashes and zeros, even for input 1's set values.
    dm.CDSet_Ingressi.append();
    dm.CDSet_Ingressi.fieldByName(u"_ID").setValue(8);
    dm.CDSet_Ingressi.post();
    dm.CDSet_Ingressi.setRecNo(3);
    EXPECT_EQ(written(7, 0), QByteArray(64, '-'));
    EXPECT_EQ(written(8, 0), QByteArray(64, 0));
    EXPECT_EQ(written(7, 1), QByteArray(64, '-')) << "inputs 9 to 12 and the extra row 13";
}

// ---- part 11 ----------------------------------------------------------------------------------

class OptionsTest : public InputPartsTest
{
protected:
    static constexpr int Part = 11;

    void SetUp() override
    {
        InputPartsTest::SetUp();
        // Every input starts N.C., so a clear bit is _TipoNc's off value and only the case's input
        // sets one.
        for (int row = 1; row <= TarnInputs; ++row)
            setRow(row, "_TipoNc", QStringLiteral("N.C."));
        // Leaving the adaptations at row 2 lets the tests check that the codec returns them there.
        dm.CDSet_Adattamento.setRecNo(2);
    }

    void setAdaptation(int row, int value)
    {
        setAt(dm.CDSet_Adattamento, row, "_Adattamento", value);
    }

    int adaptation(int row) const
    {
        return valueAt(dm.CDSet_Adattamento, row, "_Adattamento").toInt();
    }
};

TEST_F(OptionsTest, EachOptionIsOneBitPerInputInItsGroupOfEightBytes)
{
    // Each option has its own group of eight bytes, one bit for each input: input n sits at byte
    // group × 8 + (n − 1) / 8, bit (n − 1) % 8. For example, _BuzzTast is group 2, and input 8
    // gives byte 16, bit 7, which is 0x80; _AutoEx is group 3, and input 12 gives byte 25, bit 3,
    // which is 0x08.
    const struct
    {
        const char* field;
        QVariant on;
        int inputRow;
        int byte;
        int bits;
    } cases[] = {
        {"_BloccoEx", true, 9, 1, 0x01},
        {"_Test", true, 1, 8, 0x01},
        {"_BuzzTast", true, 8, 16, 0x80},
        {"_AutoEx", true, 12, 25, 0x08},
        {"_TipoNc", QStringLiteral("N.O."), 2, 32, 0x02},
        {"_Reinclusion", true, 3, 40, 0x04},
    };
    for (const auto& c : cases) {
        const QVariant off =
            c.on.typeId() == QMetaType::Bool ? QVariant(false) : QVariant(QStringLiteral("N.C."));
        setRow(c.inputRow, c.field, c.on);
        QByteArray expected(64, 0);
        expected[c.byte] = char(c.bits);
        const QByteArray block = written(Part);
        EXPECT_EQ(block, expected) << c.field;
        // Before the read, the case's input is turned off and inputs 1 and 4 are turned on, so the
        // read must set one bit and clear others.
        setRow(c.inputRow, c.field, off);
        for (const int row : {1, 4})
            setRow(row, c.field, c.on);
        read(Part, block);
        for (int row = 1; row <= TarnInputs; ++row)
            EXPECT_EQ(rowValue(row, c.field), row == c.inputRow ? c.on : off)
                << c.field << " input " << row;
        expectRowsRestored();
        // The input is turned off again so the next case starts from a clear block.
        setRow(c.inputRow, c.field, off);
    }
}

TEST_F(OptionsTest, AdaptationValuesTravelInTensAsSignedBytes)
{
    // Row 3's value is byte 48 + 2. Values are divided by ten into a signed byte: -55 gives -5
    // (0xFB) and reads back as -50. 2000 gives 200, which as a signed byte is -56 and reads back
    // as -560. 9 gives 0.
    const struct
    {
        int value;
        int byte;
        int readBack;
    } cases[] = {
        {-55, 0xFB, -50}, {2000, 200, -560}, {1270, 127, 1270}, {-1280, 0x80, -1280}, {9, 0, 0}};
    for (const auto& c : cases) {
        setAdaptation(3, c.value);
        const QByteArray block = written(Part);
        EXPECT_EQ(quint8(block.at(48 + 2)), c.byte) << c.value;
        read(Part, block);
        EXPECT_EQ(adaptation(3), c.readBack) << c.value;
        EXPECT_EQ(dm.CDSet_Adattamento.recNo(), 2);
    }
}

TEST_F(OptionsTest, OnlyTheFirstEightAdaptationsTravel)
{
    // Rows 5 to 10 get values 50 to 100. Rows 1 to 8 fill bytes 48 to 55, rows 9 and 10 get no
    // byte, and bytes 56 to 63 stay 0.
    for (int id = 5; id <= 10; ++id) {
        dm.CDSet_Adattamento.append();
        dm.CDSet_Adattamento.fieldByName(u"_ID").setValue(id);
        dm.CDSet_Adattamento.fieldByName(u"_Adattamento").setValue(10 * id);
        dm.CDSet_Adattamento.post();
    }
    dm.CDSet_Adattamento.setRecNo(2);
    EXPECT_EQ(written(Part).mid(48), bytes({0, 0, 0, 0, 5, 6, 7, 8}) + QByteArray(8, 0));
    // All sixteen bytes from 48 on are 1, but only rows 1 to 8 take them; rows 9 and 10 keep 90
    // and 100.
    read(Part, filled({{48, 0}, {16, 1}}));
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(adaptation(row), 10) << row;
    EXPECT_EQ(adaptation(9), 90);
    EXPECT_EQ(adaptation(10), 100);
}

// ---- the largest model
// ---------------------------------------------------------------------------

// A "MODEL GORM V2" installation: 64 inputs fill every slot, 64 users, 8 adaptation values.
class LargestModelTest : public InputPartsTest
{
protected:
    void SetUp() override
    {
        // NewInstallationTest's SetUp is called directly rather than InputPartsTest's, so the
        // installation is built for Gorm and its layouts are set here.
        NewInstallationTest::SetUp();
        dm.AddDataSet(Gorm);
        useLayouts(configurationPartLayouts());
        ASSERT_EQ(dm.CDSet_Ingressi.recordCount(), 64);
        ASSERT_EQ(dm.CDSet_Utenti.recordCount(), 64);
        ASSERT_EQ(dm.CDSet_Adattamento.recordCount(), 8);
        dm.CDSet_Ingressi.setRecNo(3);
    }
};

TEST_F(LargestModelTest, EveryInputHasItsSlot)
{
    const struct
    {
        int part;
        int blocks;
        QByteArray bytes;
    } cases[] = {
        {3, 1, filled({{64, 0x00}})}, {5, 2, filled({{64, 0}, {64, 1}})},
        {10, 1, filled({{64, 30}})},  {11, 1, filled({{32, 0}, {8, char(0xFF)}, {24, 0}})},
        {12, 1, filled({{64, 1}})},
    };
    // With 64 inputs every slot holds an input, so no dash or zero pre-fill remains. Part 11's
    // bytes 32 to 39 are all 0xFF.
    for (const auto& c : cases)
        EXPECT_EQ(writtenPart(c.part, c.blocks), c.bytes) << "part " << c.part;

    setRow(64, "_TipoChiamataTel8", QStringLiteral("SMS"));
    setRow(64, "_IMsg4", 186);
    // Input 64 is the last record of block 7: its phone 8 is the block's last byte, and its fourth
    // word takes the last two bytes, high 0 and low 186.
    EXPECT_EQ(written(7, 7), filled({{63, '-'}, {1, 'S'}}));
    EXPECT_EQ(written(8, 7), filled({{62, 0}, {1, 0}, {1, char(186)}}));
    setRow(64, "_BloccoEx", true);
    // Input 64 is bit 7 of byte 7, in the first group.
    EXPECT_EQ(quint8(written(11).at(7)), 0x80);
}

TEST_F(LargestModelTest, TheLastInputLinksTheLastUser)
{
    QByteArray image(128, 0);
    // Byte 127 is the last byte of the second block, which is input 64's user; 64 is the last of
    // the 64 users.
    image[127] = 64;
    read(5, image);
    EXPECT_EQ(rowValue(64, "_LinkUser"), valueAt(dm.CDSet_Utenti, 64, "_Nome"));
    EXPECT_EQ(rowValue(64, "_LinkUserID").toInt(), 64);
    EXPECT_EQ(written(5, 1), filled({{63, 0}, {1, 64}}));
}

} // namespace

} // namespace kvr::test
