// The parts of the installation's parameters, phones and system events: rows to the exact bytes of
// each block and back, on new installations of each model, with a fixed panel clock.

#include "codec_fixture.h"
#include "support/byte_values.h"
#include "support/qstring_printer.h"

#include "codec/codec_error.h"
#include "codec/main_window_values.h"
#include "texts/ring_pause_texts.h"
#include "texts/shared_texts.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <map>

namespace kvr::test {

namespace {

// Drives the codec on parts 29, 30, 31, 32 and 48 in both directions. Setting row fields and
// taking `image(part)` checks the bytes written, while `read(part, block)` feeds bytes back so the
// rows can be checked afterwards. Tests start on a Tarn installation unless they load another
// model with AddDataSet. The codec gets its panel time from `FixedClock`, so the seven clock bytes
// of part 29 are known in advance. The helpers read and write, by field name, parameters row 1,
// the installation's current row, phone rows and system event rows.
constexpr int GeneralParameters = 29;
constexpr int PhoneNumbers = 30;
constexpr int PhoneOptions = 31;
constexpr int SystemEventCallTypes = 32;
constexpr int PstnLine = 48;

// The Tarn's number of system event rows. Part 32's three blocks hold 24 events at eight bytes
// each, so the last eight bytes have no row.
constexpr int TarnSystemEvents = 23;

// Gives the codec a settable panel time in place of the real one. Tests change `clock` between
// images to drive bytes 29 to 35 of part 29.
struct FixedClock : MainWindowValues
{
    QDateTime panelClock() const override { return clock; }
    // A Wednesday.
    QDateTime clock{QDate(2025, 3, 5), QTime(14, 7, 9)};
};

// Blocks per part as these tests write them: two for the phone numbers (128 bytes), three for the
// event call types (192 bytes) and one for any other part.
int parameterPartBlocks(int part)
{
    return part == PhoneNumbers ? 2 : part == SystemEventCallTypes ? 3 : 1;
}

class ParameterPartsTest : public CodecTest
{
protected:
    void SetUp() override
    {
        CodecTest::SetUp();
        // Runs after the base SetUp, then replaces `codec` with one built from the same fixture
        // members plus `mainWindow`, so part 29's clock bytes come from FixedClock.
        useClock();
    }

    void useClock()
    {
        codec = std::make_unique<BlockCodec>(dm, panel, state, window, display,
                                             configurationPartLayouts(), mainWindow);
    }

    // Writes the part's whole image, with as many blocks as parameterPartBlocks gives.
    QByteArray image(int part) { return writtenPart(part, parameterPartBlocks(part)); }

    // Parts 29 and 31 read and write the one parameters row.
    void setParameter(const char* field, const QVariant& value)
    {
        setAt(dm.CDSet_ParVari, 1, field, value);
    }
    QVariant parameter(const char* field) const { return valueAt(dm.CDSet_ParVari, 1, field); }

    // Part 48 reads and writes the installation's own row.
    void setInstallation(const char* field, const QVariant& value)
    {
        // Writes at the current record of CDSet_Kelvaro, the same record `installation` reads,
        // without moving the cursor.
        setAt(dm.CDSet_Kelvaro, dm.CDSet_Kelvaro.recNo(), field, value);
    }
    QVariant installation(const char* field) const
    {
        return dm.CDSet_Kelvaro.fieldByName(QString::fromLatin1(field)).value();
    }

    void setPhone(int row, const char* field, const QVariant& value)
    {
        setAt(dm.CDSet_Phone, row, field, value);
    }
    QVariant phone(int row, const char* field) const { return valueAt(dm.CDSet_Phone, row, field); }

    void setEvent(int row, int phone, const QString& callType)
    {
        setAt(dm.CDSet_Eventi_Sistema, row, telField(phone).constData(), callType);
    }
    QString event(int row, int phone) const
    {
        return valueAt(dm.CDSet_Eventi_Sistema, row, telField(phone).constData()).toString();
    }
    // Phone k's column in a system event row is `_Tel` followed by k, so phone 8 is `_Tel8`.
    static QByteArray telField(int phone) { return QByteArray("_Tel") + QByteArray::number(phone); }

    // The codec's error for `part`, or an empty text when it raises none.
    QString checkError(int part)
    {
        // Only a CodecError is turned into text; any other exception still fails the test.
        try {
            codec->checkBeforeWrite(part);
        } catch (const CodecError& error) {
            return error.message();
        }
        return {};
    }

    // Declared after the helpers but still a member, so it already exists when SetUp hands it to
    // the codec. Tests move the panel time through `mainWindow.clock`.
    FixedClock mainWindow;
};

// ---- a new installation ------------------------------------------------------------------------

TEST_F(ParameterPartsTest, ANewTarnInstallationWritesItsDefaults)
{
    // Bytes 0 to 20 are the Tarn's default parameters. Bytes 29 to 35 are the fixed clock:
    // Wednesday as 3, day 5, month 3, year 2025 as 0x19 (25 past 2000), then 0x0E, 7 and 9 for
    // 14:07:09.
    const QByteArray general = image(GeneralParameters);
    EXPECT_EQ(general.left(21),
              bytes({0x00, 0x0F, 0x2D, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x03, 0x05,
                     0x01, 0x00, 0x05, 0x01, 0x00, 0x01, 0x00, 0x00, 0x01, 0x01}));
    EXPECT_EQ(general.mid(29, 7), bytes({0x03, 0x05, 0x03, 0x19, 0x0E, 0x07, 0x09}));
    EXPECT_EQ(general.size(), 64);
    EXPECT_EQ(general.mid(40), QByteArray(24, 0));

    EXPECT_EQ(image(PhoneNumbers), QByteArray(128, 0));
    // Eight zero phone bytes, then retries 3, retry time 0x0F, message repetitions 2 and answer
    // wait 0x32 (50), with no programming phone bit set.
    EXPECT_EQ(image(PhoneOptions), QByteArray(8, 0) + bytes({0x03, 0x0F, 0x02, 0x32, 0x00}));
    // Every event call type starts as '-'.
    EXPECT_EQ(image(SystemEventCallTypes), QByteArray(192, '-'));
    // "Solo PSTN" twice, "4,5 Sec.", DTMF amplitude 50.
    EXPECT_EQ(image(PstnLine), bytes({1, 0, 0, 1, 1, 45, 1, 0, 50}) + QByteArray(55, 0));
}

// ---- part 29 -----------------------------------------------------------------------------------

TEST_F(ParameterPartsTest, EachParameterHasItsByteAndIntegersTravelAsTheirLow8Bits)
{
    // Each case gives the field, the value set, the byte it lands on, the byte sent and the value
    // a read of that byte gives back. For example, 300 goes out as 300 - 256 = 44 and so reads
    // back as 44.
    const struct
    {
        const char* field;
        QVariant value;
        int byte;
        int sent;
        QVariant readBack;
    } cases[] = {
        {"_PausaSirena", 200, 1, 200, 200},
        {"_TempoSirena", 300, 2, 44, 44},
        {"_CicliSirena", 7, 3, 7, 7},
        {"_TampeCentrale", false, 4, 0, false},
        {"_TestInVita", 24, 7, 24, 24},
        {"_TimeNo220", 255, 8, 255, 255},
        {"_SquilliRisposta", 9, 9, 9, 9},
        {"_DelayEventi", 11, 10, 11, 11},
        {"_AccettaChiamate", false, 11, 0, false},
        {"_SquilloPassante", true, 12, 1, true},
        {"_CicliAutoesc", 3, 13, 3, 3},
        {"_VivaVoce", false, 14, 0, false},
        {"_InserimentoRapido", true, 15, 1, true},
        {"_TamperPeriferiche", false, 16, 0, false},
        {"_EN50131", true, 17, 1, true},
        {"_SaturazioneRadio", true, 18, 1, true},
        {"_TipoApprendimento", 2, 19, 2, 2},
        {"_VisualizzaStatoImp", false, 20, 0, false},
        {"_BLKNO220", true, 21, 1, true},
        {"_BLKbatteria", true, 22, 1, true},
        {"_BLKTamper", true, 23, 1, true},
        {"_BLKTamperLinea", true, 24, 1, true},
        {"_BLKTamperPeriferica", true, 25, 1, true},
        {"_BLKGSM", true, 26, 1, true},
        {"_Manutenzione", true, 27, 1, true},
        {"_DisturboRadio", true, 28, 1, true},
        {"_BLKPSTN", true, 36, 1, true},
        {"_VisualizzaZone", false, 37, 0, false},
        {"_BLKGuastoInterconnessione", true, 38, 1, true},
        {"_SirenaInTastiera", false, 39, 0, false},
    };
    const QByteArray before = image(GeneralParameters);
    for (const auto& c : cases) {
        // Keeping the old value lets each case differ from `before` in its own byte only.
        const QVariant old = parameter(c.field);
        setParameter(c.field, c.value);
        QByteArray expected = before;
        expected[c.byte] = static_cast<char>(c.sent);
        const QByteArray block = image(GeneralParameters);
        EXPECT_EQ(block, expected) << c.field;
        // The old value is restored before the read so that only the read can bring `readBack`
        // into the field. It is restored again afterwards so the next case starts from `before`.
        setParameter(c.field, old);
        read(GeneralParameters, block);
        EXPECT_EQ(parameter(c.field), c.readBack) << c.field;
        setParameter(c.field, old);
    }
}

TEST_F(ParameterPartsTest, AFlagIsReadAsTrueForAnyByteButZero)
{
    // Bytes 4, 17 and 36 hold _TampeCentrale, _EN50131 and _BLKPSTN. Both 2 and 0xFF read as true.
    QByteArray block = image(GeneralParameters);
    block[4] = 0;
    block[17] = 2;
    block[36] = char(0xFF);
    read(GeneralParameters, block);
    EXPECT_FALSE(parameter("_TampeCentrale").toBool());
    EXPECT_TRUE(parameter("_EN50131").toBool());
    EXPECT_TRUE(parameter("_BLKPSTN").toBool());
}

TEST_F(ParameterPartsTest, TheLineTamperTypeIsItsPositionAndAByteBeyondTheListKeepsIt)
{
    // Byte 6 is the text's position in the list, matched without regard to case, so `bilanciato`
    // still gives 1. An empty or unknown text gives 0xFF.
    const struct
    {
        const char* text;
        int byte;
    } writes[] = {{"Normalmente chiuso", 0},
                  {"Bilanciato", 1},
                  {"bilanciato", 1},
                  {"", 0xFF},
                  {"Aperto", 0xFF}};
    for (const auto& c : writes) {
        setParameter("_TipoTamperLinea", QString::fromUtf8(c.text));
        EXPECT_EQ(std::uint8_t(image(GeneralParameters).at(6)), c.byte) << c.text;
    }

    const struct
    {
        int byte;
        const char* text;
    } reads[] = {{1, "Bilanciato"}, {0, "Normalmente chiuso"}, {2, "before"}, {0xFF, "before"}};
    // Each pass first stores `before`. Bytes 2 and 0xFF are past the list, so the read leaves that
    // text in place.
    QByteArray block = image(GeneralParameters);
    for (const auto& c : reads) {
        setParameter("_TipoTamperLinea", QStringLiteral("before"));
        block[6] = static_cast<char>(c.byte);
        read(GeneralParameters, block);
        EXPECT_EQ(parameter("_TipoTamperLinea").toString(), QString::fromUtf8(c.text)) << c.byte;
    }
}

TEST_F(ParameterPartsTest, ThePanelClockIsSentAndNeverReadBack)
{
    // The seven bytes are weekday with Sunday as 0, day, month, year less 2000, hour, minute and
    // second. 2026-03-01 is a Sunday, hence the 0, and 2255 is the last year that fits in one byte
    // as 255.
    const struct
    {
        QDateTime clock;
        QByteArray bytes;
    } cases[] = {
        {{QDate(2025, 3, 5), QTime(14, 7, 9)}, bytes({3, 5, 3, 25, 14, 7, 9})},
        // the year from 2000 in one byte
        {{QDate(2000, 1, 1), QTime(0, 0, 0)}, bytes({6, 1, 1, 0, 0, 0, 0})},
        {{QDate(2001, 12, 31), QTime(23, 59, 59)}, bytes({1, 31, 12, 1, 23, 59, 59})},
        {{QDate(2255, 12, 31), QTime(12, 0, 0)}, bytes({1, 31, 12, 255, 12, 0, 0})},
        {{QDate(2026, 3, 1), QTime(8, 30, 0)}, bytes({0, 1, 3, 26, 8, 30, 0})},
    };
    for (const auto& c : cases) {
        mainWindow.clock = c.clock;
        EXPECT_EQ(image(GeneralParameters).mid(29, 7), c.bytes) << c.clock.toString().toStdString();
    }

    // The stored date and time differ from every clock, so a read that took bytes 29 to 35 would
    // show up here.
    setParameter("_Data", QDate(2010, 6, 7));
    setParameter("_Ora", QTime(1, 2, 3));
    QByteArray block = image(GeneralParameters);
    block.replace(29, 7, bytes({1, 2, 3, 4, 5, 6, 7}));
    // A nonzero byte 0 is not kept either: the next image writes 0 there again.
    block[0] = 9;
    read(GeneralParameters, block);
    EXPECT_EQ(parameter("_Data").toDate(), QDate(2010, 6, 7));
    EXPECT_EQ(parameter("_Ora").toTime(), QTime(1, 2, 3));
    // The read leaves the panel clock at the last case's time.
    EXPECT_EQ(mainWindow.clock, cases[std::size(cases) - 1].clock);
    EXPECT_EQ(image(GeneralParameters).at(0), 0);
}

TEST_F(ParameterPartsTest, AClockOutsideTheYearsOfTheByteIsRefusedBeforeAnyFrame)
{
    const QString message = QStringLiteral(
        "Part 29 (Configuration: Varie Parameters part): date picker Data: the year %1 cannot be "
        "sent (the panel takes 2000 to 2255)");
    // 1999 and 2256 lie just outside 2000 to 2255; 1000 lies far below it.
    for (const int year : {1999, 1000, 2256}) {
        mainWindow.clock = QDateTime(QDate(year, 6, 1), QTime(10, 0, 0));
        EXPECT_EQ(checkError(GeneralParameters), message.arg(year)) << year;
        // Cleared so the check after the transfer sees only what that transfer sent. An empty list
        // shows the error came before any frame.
        panel.requests.clear();
        try {
            codec->TransferPart(GeneralParameters, 0, 1);
            FAIL() << year;
        } catch (const CodecError& error) {
            EXPECT_EQ(error.message(), message.arg(year));
        }
        EXPECT_TRUE(panel.requests.isEmpty()) << year;
    }
    // Both ends of the range pass the check.
    for (const int year : {2000, 2255}) {
        mainWindow.clock = QDateTime(QDate(year, 6, 1), QTime(10, 0, 0));
        EXPECT_EQ(checkError(GeneralParameters), QString()) << year;
    }
}

// ---- part 30 -----------------------------------------------------------------------------------

TEST_F(ParameterPartsTest, PhoneNumbersFillSlotsOfSixteenBytesFourToABlock)
{
    // Phone n's slot starts at (n - 1) * 16: phone 4 at 48, phone 5 at 64 in the second block and
    // phone 8 at 112. A sixteen-digit number fills its slot with no zero after it.
    setPhone(1, "_Tel", QStringLiteral("+390612345"));
    setPhone(4, "_Tel", QStringLiteral("1234567890123456"));
    setPhone(5, "_Tel", QStringLiteral("112"));
    setPhone(8, "_Tel", QStringLiteral("0"));
    QByteArray expected(128, 0);
    expected.replace(0, 10, "+390612345");
    expected.replace(48, 16, "1234567890123456");
    expected.replace(64, 3, "112");
    expected.replace(112, 1, "0");
    EXPECT_EQ(image(PhoneNumbers), expected);

    // Every row is set to 999 first, so an empty slot must clear its row to an empty number.
    for (int row = 1; row <= 8; ++row)
        setPhone(row, "_Tel", QStringLiteral("999"));
    read(PhoneNumbers, expected);
    const char* numbers[] = {"+390612345", "", "", "1234567890123456", "112", "", "", "0"};
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(phone(row, "_Tel").toString(), QString::fromLatin1(numbers[row - 1])) << row;
}

TEST_F(ParameterPartsTest, AReceivedNumberKeepsOnlyItsDigitsAndPlusSigns)
{
    // Slot 2 holds separators, a zero byte and a letter. Digits after the zero byte still count,
    // giving 0612345678+9.
    QByteArray image(128, 0);
    image.replace(16, 16,
                  QByteArray("06-123 45\0"
                             "678+9x",
                             16));
    image.replace(96, 16, "9876543210987654");
    // Only the first block, bytes 0 to 63.
    read(PhoneNumbers, image.left(64));
    // The numbers change only once the part's last block has arrived.
    EXPECT_EQ(phone(2, "_Tel").toString(), QString());
    read(PhoneNumbers, image);
    EXPECT_EQ(phone(2, "_Tel").toString(), QStringLiteral("0612345678+9"));
    EXPECT_EQ(phone(7, "_Tel").toString(), QStringLiteral("9876543210987654"));
}

// ---- part 31 -----------------------------------------------------------------------------------

TEST_F(ParameterPartsTest, PhoneOptionsAreThreeBitsAPhoneAndTheProgrammingPhoneBitNMinus1)
{
    // Each phone's byte carries _ConfermaRisposta in bit 0, _AccessoDiretto in bit 1 and
    // _ResetAutomatico in bit 2, so phone 8 with the first and last gives 5.
    setPhone(1, "_ConfermaRisposta", true);
    setPhone(2, "_AccessoDiretto", true);
    setPhone(3, "_ResetAutomatico", true);
    setPhone(8, "_ConfermaRisposta", true);
    setPhone(8, "_ResetAutomatico", true);
    setPhone(2, "_TelProg", true);
    setPhone(8, "_TelProg", true);
    setParameter("_NumTentativiChiamate", 4);
    setParameter("_TempoTentativiChiamate", 270);
    setParameter("_RipetizioneMessaggio", 1);
    setParameter("_AttesaRisposta", 60);
    // Bytes 8 to 11 take the four call parameters, with 270 going out as 14. Byte 12 sets bit n -
    // 1 for each programming phone n, so phones 2 and 8 give 0x02 + 0x80 = 0x82.
    const QByteArray expected = bytes({1, 2, 4, 0, 0, 0, 0, 5, 4, 14, 1, 60, 0x82});
    EXPECT_EQ(image(PhoneOptions), expected);

    // Everything is cleared first, so only the read can restore it.
    for (int row = 1; row <= 8; ++row)
        for (const char* field : {"_ConfermaRisposta", "_AccessoDiretto", "_ResetAutomatico"})
            setPhone(row, field, false);
    setPhone(2, "_TelProg", false);
    setPhone(8, "_TelProg", false);
    read(PhoneOptions, expected);
    EXPECT_EQ(image(PhoneOptions), expected);
    EXPECT_TRUE(phone(2, "_TelProg").toBool());
    EXPECT_TRUE(phone(8, "_TelProg").toBool());
    EXPECT_FALSE(phone(1, "_TelProg").toBool());
    // The read keeps only the low 8 bits that were sent.
    EXPECT_EQ(parameter("_TempoTentativiChiamate").toInt(), 14);
}

TEST_F(ParameterPartsTest, ReadingIgnoresBitsThreeToSevenOfAPhonesByte)
{
    // 0xF9 has bits 0 and 3 to 7 set, and 0x0A has bits 1 and 3 set. Only bit 0 of phone 1 and bit
    // 1 of phone 2 count, and they go out again as 1 and 2.
    read(PhoneOptions, bytes({0xF9, 0x0A, 0, 0, 0, 0, 0, 0, 3, 15, 2, 50, 0}));
    EXPECT_TRUE(phone(1, "_ConfermaRisposta").toBool());
    EXPECT_FALSE(phone(1, "_AccessoDiretto").toBool());
    EXPECT_FALSE(phone(1, "_ResetAutomatico").toBool());
    EXPECT_TRUE(phone(2, "_AccessoDiretto").toBool());
    EXPECT_EQ(image(PhoneOptions), bytes({1, 2, 0, 0, 0, 0, 0, 0, 3, 15, 2, 50, 0}));
}

// With fewer phone rows than eight, phone n keeps bit n - 1 both ways.
TEST_F(ParameterPartsTest, TheProgrammingPhoneKeepsItsBitWithFewerPhones)
{
    // Deleting from the last row down leaves phones 1 to 3.
    for (int rows = 8; rows > 3; --rows) {
        dm.CDSet_Phone.setRecNo(rows);
        dm.CDSet_Phone.deleteRecord();
    }
    ASSERT_EQ(dm.CDSet_Phone.recordCount(), 3);
    setPhone(3, "_TelProg", true);
    const QByteArray block = image(PhoneOptions);
    // Phone 3 still takes bit 2, which is 0x04.
    EXPECT_EQ(block.at(12), 0x04);

    setPhone(3, "_TelProg", false);
    // Bytes 3 to 7 belong to phones that are not there and are ignored. 0x06 marks phones 2 and 3,
    // and no row is added.
    read(PhoneOptions, bytes({0, 0, 0, 1, 1, 1, 1, 1, 3, 15, 2, 50, 0x06}));
    EXPECT_FALSE(phone(1, "_TelProg").toBool());
    EXPECT_TRUE(phone(2, "_TelProg").toBool());
    EXPECT_TRUE(phone(3, "_TelProg").toBool());
    EXPECT_EQ(dm.CDSet_Phone.recordCount(), 3);
}

// ---- part 32 -----------------------------------------------------------------------------------

TEST_F(ParameterPartsTest, SystemEventCallTypesAreLettersEightEventsToABlock)
{
    // Row r and phone k share byte (r - 1) * 8 + k - 1. The letters are S for SMS, V for Voce, T
    // for Voce + SMS and '-' for anything else; `voce` still gives V. Row 9 phone 2 lands at byte
    // 65, and row 23 phone 8 at byte 183.
    setEvent(1, 1, QStringLiteral("SMS"));
    setEvent(1, 8, QStringLiteral("Voce"));
    setEvent(9, 2, QStringLiteral("Voce + SMS"));
    setEvent(23, 8, QStringLiteral("voce"));
    setEvent(23, 7, QStringLiteral("Fax")); // none of the four: "-"
    QByteArray expected(192, '-');
    expected[0] = 'S';
    expected[7] = 'V';
    expected[64 + 1] = 'T';
    expected[128 + 6 * 8 + 7] = 'V';
    // The 24th record has no event: it stays all "-".
    EXPECT_EQ(image(SystemEventCallTypes), expected);

    // Every cell is set to Voce, so each read byte must either replace it or, if unknown, leave
    // it.
    for (int row = 1; row <= TarnSystemEvents; ++row)
        for (int k = 1; k <= 8; ++k)
            setEvent(row, k, QStringLiteral("Voce"));
    // Row 2 gets '-', S, V and T, then X, Q and a zero byte that match no call type, then V.
    expected.replace(8, 8,
                     QByteArray("-SVTXQ\0"
                                "V",
                                8));
    expected.replace(184, 8, "SSSSSSSS"); // no 24th row to take it
    read(SystemEventCallTypes, expected);
    // The extra eight bytes add no row.
    EXPECT_EQ(dm.CDSet_Eventi_Sistema.recordCount(), TarnSystemEvents);
    EXPECT_EQ(event(1, 1), QStringLiteral("SMS"));
    EXPECT_EQ(event(1, 2), QStringLiteral("-"));
    EXPECT_EQ(event(9, 2), QStringLiteral("Voce + SMS"));
    EXPECT_EQ(event(23, 7), QStringLiteral("-"));
    // An unknown letter keeps the stored text.
    const char* second[] = {"-", "SMS", "Voce", "Voce + SMS", "Voce", "Voce", "Voce", "Voce"};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(event(2, k), QString::fromUtf8(second[k - 1])) << k;
}

// ---- part 48 -----------------------------------------------------------------------------------

TEST_F(ParameterPartsTest, ThePstnLineTakesItsBytesFromTheInstallation)
{
    // The byte order is notify, voice priority, Contact ID priority, dial tone control, ring
    // control, ring pause, line control, _PSTN_SkypSegretery and DTMF amplitude. Texts go as their
    // list position, so 900 msec. gives 9, and 257 goes as its low 8 bits, 1.
    setInstallation("_PSTN_Notify", false);
    setInstallation("_PSTN_VoicePriority", QStringLiteral("GSM con PSTN in backup"));
    setInstallation("_PSTN_ContactIdPriority", QStringLiteral("Solo GSM"));
    setInstallation("_PSTN_DialtoneControl", false);
    setInstallation("_PSTN_CtrlRingB", true);
    setInstallation("_PSTN_PauseRingB", QStringLiteral("900 msec."));
    setInstallation("_PSTN_LineControl", false);
    setInstallation("_PSTN_SkypSegretery", 4);
    setInstallation("_PSTN_AmpDTMF", 257);
    const QByteArray expected = bytes({0, 2, 3, 0, 1, 9, 0, 4, 1}) + QByteArray(55, 0);
    EXPECT_EQ(image(PstnLine), expected);

    // A new Tarn installation, so the checks see only what the read stored.
    dm.AddDataSet(Tarn);
    read(PstnLine, expected);
    EXPECT_EQ(image(PstnLine), expected);
    EXPECT_EQ(installation("_PSTN_VoicePriority").toString(),
              QStringLiteral("GSM con PSTN in backup"));
    EXPECT_EQ(installation("_PSTN_PauseRingB").toString(), QStringLiteral("900 msec."));
    EXPECT_EQ(installation("_PSTN_AmpDTMF").toInt(), 1);
}

TEST_F(ParameterPartsTest, AnUnknownPstnTextIsSentAs0xFFAndAByteBeyondItsListKeepsTheField)
{
    // An unknown text and an empty text are both missing from their lists, so each goes out as
    // 0xFF.
    setInstallation("_PSTN_VoicePriority", QStringLiteral("Solo Fax"));
    setInstallation("_PSTN_ContactIdPriority", QString());
    setInstallation("_PSTN_PauseRingB", QStringLiteral("10 Sec."));
    const QByteArray block = image(PstnLine);
    EXPECT_EQ(block.mid(1, 2), bytes({0xFF, 0xFF}));
    EXPECT_EQ(std::uint8_t(block.at(5)), 0xFF);

    setInstallation("_PSTN_VoicePriority", QStringLiteral("Solo GSM"));
    setInstallation("_PSTN_ContactIdPriority", QStringLiteral("Solo GSM"));
    setInstallation("_PSTN_PauseRingB", QStringLiteral("1 Sec."));
    // Byte 1 set to 4 and byte 5 set to 100 lie past their lists, and byte 2 is still 0xFF. All
    // three keep the stored texts.
    QByteArray received = block;
    received[1] = 4;
    received[5] = 100;
    read(PstnLine, received);
    EXPECT_EQ(installation("_PSTN_VoicePriority").toString(), QStringLiteral("Solo GSM"));
    EXPECT_EQ(installation("_PSTN_ContactIdPriority").toString(), QStringLiteral("Solo GSM"));
    EXPECT_EQ(installation("_PSTN_PauseRingB").toString(), QStringLiteral("1 Sec."));
}

// ---- every model both ways ---------------------------------------------------------------------

// Gives every field of the five parts a value that differs from a new installation's.
class ParameterRoundTripTest : public ParameterPartsTest
{
protected:
    // Numbers take 100, 101 and so on in list order, so _TempoSirena is 101 and _AttesaRisposta is
    // 112. Each flag is flipped from its current value.
    void editEverything()
    {
        const char* numbers[] = {"_PausaSirena",
                                 "_TempoSirena",
                                 "_CicliSirena",
                                 "_TestInVita",
                                 "_TimeNo220",
                                 "_SquilliRisposta",
                                 "_DelayEventi",
                                 "_CicliAutoesc",
                                 "_TipoApprendimento",
                                 "_NumTentativiChiamate",
                                 "_TempoTentativiChiamate",
                                 "_RipetizioneMessaggio",
                                 "_AttesaRisposta"};
        int value = 100;
        for (const char* field : numbers)
            setParameter(field, value++);
        for (const char* field : {"_TampeCentrale",
                                  "_TamperLinea",
                                  "_AccettaChiamate",
                                  "_SquilloPassante",
                                  "_VivaVoce",
                                  "_InserimentoRapido",
                                  "_TamperPeriferiche",
                                  "_EN50131",
                                  "_SaturazioneRadio",
                                  "_VisualizzaStatoImp",
                                  "_BLKNO220",
                                  "_BLKbatteria",
                                  "_BLKTamper",
                                  "_BLKTamperLinea",
                                  "_BLKTamperPeriferica",
                                  "_BLKGSM",
                                  "_Manutenzione",
                                  "_DisturboRadio",
                                  "_BLKPSTN",
                                  "_VisualizzaZone",
                                  "_BLKGuastoInterconnessione",
                                  "_SirenaInTastiera"})
            setParameter(field, !parameter(field).toBool());
        // Entry 1 differs from the new installation's line tamper type, which writes byte 0.
        setParameter("_TipoTamperLinea", LineTamperTypes().at(1));

        // Phone n gets +39 followed by n * 1111111, for example +395555555 for phone 5. Its option
        // flags follow n modulo 2, 3 and 4.
        for (int row = 1; row <= dm.CDSet_Phone.recordCount(); ++row) {
            setPhone(row, "_Tel", QStringLiteral("+39%1").arg(row * 1111111));
            setPhone(row, "_ConfermaRisposta", row % 2 == 0);
            setPhone(row, "_AccessoDiretto", row % 3 == 0);
            setPhone(row, "_ResetAutomatico", row % 4 == 0);
            setPhone(row, "_TelProg", row % 3 == 1);
        }
        // Cell (row, k) takes call type name (row + k) % 4, so neighbouring cells differ.
        for (int row = 1; row <= dm.CDSet_Eventi_Sistema.recordCount(); ++row)
            for (int k = 1; k <= 8; ++k)
                setEvent(row, k, CallTypeNames().at((row + k) % 4));

        setInstallation("_PSTN_Notify", false);
        setInstallation("_PSTN_VoicePriority", CommPriorityNames().at(3));
        setInstallation("_PSTN_ContactIdPriority", CommPriorityNames().at(1));
        setInstallation("_PSTN_DialtoneControl", false);
        setInstallation("_PSTN_CtrlRingB", false);
        setInstallation("_PSTN_PauseRingB", RingPauseTexts().at(73));
        setInstallation("_PSTN_LineControl", false);
        setInstallation("_PSTN_SkypSegretery", 6);
        setInstallation("_PSTN_AmpDTMF", 80);
    }

    // Images of all five parts, keyed by part number, so whole sets can be compared at once.
    std::map<int, QByteArray> images()
    {
        std::map<int, QByteArray> all;
        for (const int part :
             {GeneralParameters, PhoneNumbers, PhoneOptions, SystemEventCallTypes, PstnLine})
            all[part] = image(part);
        return all;
    }
};

TEST_F(ParameterRoundTripTest, EveryModelWritesWhatItReadBack)
{
    for (const ModelIndex model : {Tarn, Feld, Gorm}) {
        dm.AddDataSet(model);
        // A fresh installation of the model gives the defaults that each edited part must differ
        // from.
        const std::map<int, QByteArray> defaults = images();
        editEverything();
        const std::map<int, QByteArray> edited = images();

        // Loading the model again discards the edits, so the rows checked afterwards come only
        // from reading the edited images.
        dm.AddDataSet(model);
        for (const auto& [part, bytes] : edited) {
            EXPECT_NE(bytes, defaults.at(part)) << "model " << model << ", part " << part;
            read(part, bytes);
        }
        // Writing again must give the same bytes for every part.
        EXPECT_EQ(images(), edited) << "model " << model;
        EXPECT_EQ(phone(5, "_Tel").toString(), QStringLiteral("+395555555")) << model;
        EXPECT_EQ(parameter("_TipoTamperLinea").toString(), LineTamperTypes().at(1)) << model;
        EXPECT_EQ(installation("_PSTN_PauseRingB").toString(), RingPauseTexts().at(73)) << model;
    }
}

} // namespace

} // namespace kvr::test
