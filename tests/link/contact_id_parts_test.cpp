// The Contact ID parts: the receivers' numbers, account codes and call parameters, the events'
// codes and receivers, and the 4+2 codes, rows to the exact bytes of each block and back.

#include "codec_fixture.h"
#include "support/byte_values.h"
#include "support/qstring_printer.h"

#include "codec/codec_error.h"
#include "texts/shared_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace kvr::test {

namespace {

// Part numbers as the codec knows them; the refusal messages below name parts 34, 35 and 49 by
// these numbers.
constexpr int ReceiverNumbers = 33;
constexpr int AccountCodes = 34;
constexpr int EventCodes = 35;
constexpr int EventReceivers = 36;
constexpr int FourTwoCodes = 49;

// Forty rows at two bytes each take 80 bytes of event codes: all 64 bytes of block 0 and the first
// 16 of block 1.
constexpr int TarnEvents = 28 + 12; // the system events, then one per input

// How many 64-byte blocks each part spans, so that writtenPart and the round trip ask for the
// whole part. Event codes take 3 blocks (192 bytes), 4+2 codes 6, and receiver numbers and event
// receivers 2 (128 bytes, 16 or 1 per row). Account codes fit in one block of 44 bytes: eight
// 5-byte slots, then 4 parameter bytes.
int blocksOfPart(int part)
{
    switch (part) {
    case EventCodes:
        return 3;
    case AccountCodes:
        return 1;
    case FourTwoCodes:
        return 6;
    default:
        return 2;
    }
}

// Binds the shared row fixture to the Contact ID events table, which a new installation fills with
// the 40 rows counted above.
class ContactIdPartsTest : public RowsCodecTest
{
protected:
    Table& rows() const override { return dm.CDSet_ContactID_Eventi; }
    int newInstallationRows() const override { return TarnEvents; }

    // Expects `part` refused before any frame, with `message`.
    void refused(int part, const QString& message)
    {
        // Cleared first so that the emptiness check at the end sees only frames sent during this
        // check.
        panel.requests.clear();
        try {
            codec->checkBeforeWrite(part);
            // Reached only when checkBeforeWrite returns without throwing.
            ADD_FAILURE() << "part " << part << " was let through";
        } catch (const CodecError& error) {
            EXPECT_EQ(error.message(), message);
        }
        EXPECT_TRUE(panel.requests.isEmpty());
    }

    QStringList notices() { return codec->takeNotices(); }

    // Queues one reply and transfers a single block, so a test can look at the tables between
    // blocks. A failed ASSERT leaves only this helper, not the test.
    void readBlock(int part, int block, const QByteArray& bytes)
    {
        panel.queueReply(bytes);
        ASSERT_EQ(codec->TransferPart(part, block, 0), ExchangeResult::Done) << block;
    }
};

// The codes of a new installation's events, low byte first: the system events' own, then 130
// for each input.
QByteArray newEventCodes()
{
    // Each code goes low byte first: 320 becomes 0x40, 0x01. Each of the 12 inputs then gets 0x82,
    // 0x00, which is 130.
    QByteArray codes;
    for (const int code : ContactIdEventCodes())
        codes += bytes({code & 0xFF, code >> 8});
    for (int input = 1; input <= 12; ++input)
        codes += bytes({0x82, 0x00});
    return codes;
}

// ---- a new installation ------------------------------------------------------------------------

TEST_F(ContactIdPartsTest, ANewInstallationWritesItsDefaults)
{
    // An empty account code still goes as four spaces and a closing zero. Eight receivers make 40
    // bytes, and the four call parameters complete the 44-byte block.
    const QByteArray emptyAccount = bytes({' ', ' ', ' ', ' ', 0});
    QByteArray accounts;
    for (int receiver = 1; receiver <= 8; ++receiver)
        accounts += emptyAccount;
    const QByteArray codes = newEventCodes();
    ASSERT_EQ(codes.size(), 2 * TarnEvents);
    // The whole image each part gets from a new installation. filled takes runs of count and byte,
    // so {{128, 0}} is 128 zero bytes; the runs in the 4+2 test below add up to one 64-byte block.
    const struct
    {
        int part;
        QByteArray bytes;
    } cases[] = {
        {ReceiverNumbers, filled({{128, 0}})},
        // three attempts, 15 s for the answer, pulses of 40 ms, no zone restore
        {AccountCodes, accounts + bytes({3, 15, 40, 0})},
        // rows 33 to 40 in the first 16 bytes of block 1, and a zero block 2
        {EventCodes, codes + QByteArray(192 - codes.size(), '\0')},
        {EventReceivers, filled({{128, 0}})},
        {FourTwoCodes, filled({{384, 0}})},
    };
    for (const auto& c : cases) {
        // writtenPart collects every block of the part, and expectRowsRestored then checks that
        // writing left the events table as it found it.
        EXPECT_EQ(writtenPart(c.part, blocksOfPart(c.part)), c.bytes) << "part " << c.part;
        expectRowsRestored();
    }
    // The first four system codes, low byte first: 0x0140 = 320, 0x0089 = 137, 0x012D = 301 and
    // 0x0135 = 309.
    EXPECT_EQ(written(EventCodes, 0).left(8),
              bytes({0x40, 0x01, 0x89, 0x00, 0x2D, 0x01, 0x35, 0x01}));
}

// ---- receivers' numbers ------------------------------------------------------------------------

TEST_F(ContactIdPartsTest, ReceiverNumbersTravelInSixteenByteSlotsAndComeBackAsDigitsAndPlus)
{
    // Receiver n has the 16-byte slot at 16 × (n − 1), so eight receivers fill both 64-byte
    // blocks. Row 6 starts at 80, which the check below writes as 64 + 16.
    Table& receivers = dm.CDSet_ContactID;
    setAt(receivers, 1, "_Tel", QStringLiteral("0123456789012345"));
    setAt(receivers, 6, "_Tel", QStringLiteral("+39021"));
    const QByteArray part = writtenPart(ReceiverNumbers, 2);
    EXPECT_EQ(part.mid(0, 16), QByteArray("0123456789012345")) << "a full slot has no zero byte";
    EXPECT_EQ(part.mid(64 + 16, 16), QByteArray("+39021") + QByteArray(10, '\0'));
    // 128 bytes, less the 16 of row 1 and the 6 of row 6, are zero. The other six rows are empty,
    // and row 6's slot is zero-padded.
    EXPECT_EQ(part.count('\0'), 128 - 16 - 6);

    QByteArray image = part;
    // Row 8's slot gets digits mixed with '-', ' ', 'a' and byte 1. The read keeps only digits and
    // '+', so "12-34 a\x01+5" comes back as "1234+5".
    image.replace(16 * 7, 16, QByteArray("12-34 a\x01+5") + QByteArray(6, '\0'));
    // Row 1 is cleared first, so the check below proves that a slot full to 16 characters, with no
    // zero byte, is read back whole.
    setAt(receivers, 1, "_Tel", QString());
    read(ReceiverNumbers, image);
    EXPECT_EQ(valueAt(receivers, 1, "_Tel").toString(), QStringLiteral("0123456789012345"));
    EXPECT_EQ(valueAt(receivers, 6, "_Tel").toString(), QStringLiteral("+39021"));
    EXPECT_EQ(valueAt(receivers, 8, "_Tel").toString(), QStringLiteral("1234+5"));
    EXPECT_EQ(valueAt(receivers, 2, "_Tel").toString(), QString());
}

TEST_F(ContactIdPartsTest, AReceiverNumberReadOnlyOnceBothBlocksHaveArrived)
{
    // Only block 0 of the two arrives, so row 1 stays empty even though its slot holds "5555".
    readBlock(ReceiverNumbers, 0, QByteArray("5555") + QByteArray(60, '\0'));
    EXPECT_EQ(valueAt(dm.CDSet_ContactID, 1, "_Tel").toString(), QString());
}

// ---- account codes and call parameters ---------------------------------------------------------

TEST_F(ContactIdPartsTest, AccountCodesArePaddedWithSpacesWhichAReadDrops)
{
    const struct
    {
        const char* code;
        QByteArray slot;
    } cases[] = {
        {"", bytes({' ', ' ', ' ', ' ', 0})},
        {"12", bytes({'1', '2', ' ', ' ', 0})},
        {"A1B2", bytes({'A', '1', 'B', '2', 0})},
    };
    for (const auto& c : cases) {
        // Row 3's slot starts at byte 10, which is 5 × (3 − 1). Each code is written, the field is
        // overwritten with 9999, and the block is read back to check that the padding spaces go
        // away.
        setAt(dm.CDSet_ContactID, 3, "_CodiceImp", QString::fromLatin1(c.code));
        const QByteArray block = written(AccountCodes);
        EXPECT_EQ(block.mid(10, 5), c.slot) << c.code;
        setAt(dm.CDSet_ContactID, 3, "_CodiceImp", QStringLiteral("9999"));
        read(AccountCodes, block);
        EXPECT_EQ(valueAt(dm.CDSet_ContactID, 3, "_CodiceImp").toString(),
                  QString::fromLatin1(c.code));
    }
}

TEST_F(ContactIdPartsTest, AReadAccountCodeKeepsItsFirstFourAcceptedCharacters)
{
    // Slots 1 to 3 mix characters a read keeps with ones it drops. Slot 4 stays all zero. Bytes 40
    // to 43 hold the attempts, the answer wait, the pulse length and the zone-restore flag.
    QByteArray block(44, '\0');
    block.replace(0, 5, QByteArray("12345"));
    block.replace(5, 5, QByteArray("a+G:F"));
    block.replace(10, 5, QByteArray("@ /0G"));
    block.replace(40, 4, bytes({200, 0, 255, 2}));
    read(AccountCodes, block);
    Table& receivers = dm.CDSet_ContactID;
    // Only four characters are kept: the fifth byte of "12345" falls where the closing zero goes.
    // Row 2 loses 'a' and 'G', and row 3 loses '@'s neighbours ' ', '/' and 'G'.
    EXPECT_EQ(valueAt(receivers, 1, "_CodiceImp").toString(), QStringLiteral("1234"));
    EXPECT_EQ(valueAt(receivers, 2, "_CodiceImp").toString(), QStringLiteral("+:F"));
    EXPECT_EQ(valueAt(receivers, 3, "_CodiceImp").toString(), QStringLiteral("@0"));
    EXPECT_EQ(valueAt(receivers, 4, "_CodiceImp").toString(), QString());
    Table& parameters = dm.CDSet_ParVari;
    EXPECT_EQ(valueAt(parameters, 1, "_IDC_NumTentativi").toInt(), 200);
    EXPECT_EQ(valueAt(parameters, 1, "_IDC_Attesa_Risposta").toInt(), 0);
    EXPECT_EQ(valueAt(parameters, 1, "_IDC_AmpImpulso").toInt(), 255);
    EXPECT_TRUE(valueAt(parameters, 1, "_IDC_RipristinoZone").toBool()) << "any byte but 0";

    setAt(parameters, 1, "_IDC_AmpImpulso", 300);
    // A pulse of 300 goes out as its low byte, 44. A restore flag that was read from byte 2 goes
    // back out as 1.
    EXPECT_EQ(written(AccountCodes).mid(40, 4), bytes({200, 0, 300 & 0xFF, 1}));
}

// A code holding a character that a read drops would come back as another code ("GH12" as
// "12"): it is refused before the first frame, naming the receiver. What a read keeps passes.
TEST_F(ContactIdPartsTest, AnAccountCodeThatWouldNotComeBackIsRefusedBeforeTheFirstFrame)
{
    Table& receivers = dm.CDSet_ContactID;
    // The cursor is moved to row 5 so that each refusal can be checked to leave it there.
    receivers.setRecNo(5);
    const struct
    {
        const char* code;
        const char* dropped; // the first character a read drops
    } refusedCodes[] = {{"GH12", "G"}, {"12g", "g"}, {"1 2", " "}, {"a0", "a"}, {"1-2", "-"}};
    for (const auto& c : refusedCodes) {
        SCOPED_TRACE(c.code);
        setAt(receivers, 2, "_CodiceImp", QString::fromLatin1(c.code));
        refused(AccountCodes,
                QStringLiteral("Part 34 (Configuration: Parameters ContactID part): "
                               "CDSet_ContactID, row 2, field _CodiceImp: '%1' holds '%2', which "
                               "a read drops: an account code takes 0 to 9 and A to F")
                    .arg(QString::fromLatin1(c.code), QString::fromLatin1(c.dropped)));
        // The check walks the receivers without leaving the cursor moved.
        EXPECT_EQ(receivers.recNo(), 5);
    }
    // Codes made only of characters a read keeps pass the check, and each one survives a write and
    // a read unchanged, the empty code included.
    for (const char* code : {"", "09AF", "+:@", "F"}) {
        SCOPED_TRACE(code);
        setAt(receivers, 2, "_CodiceImp", QString::fromLatin1(code));
        EXPECT_NO_THROW(codec->checkBeforeWrite(AccountCodes));
        const QByteArray block = written(AccountCodes);
        setAt(receivers, 2, "_CodiceImp", QStringLiteral("9999"));
        read(AccountCodes, block);
        EXPECT_EQ(valueAt(receivers, 2, "_CodiceImp").toString(), QString::fromLatin1(code));
    }
}

// ---- event codes -------------------------------------------------------------------------------

TEST_F(ContactIdPartsTest, EventCodesTravelLowByteFirstAndAreReadOnceTheLastBlockHasArrived)
{
    // 999 is 0x03E7. Row 33 is the 33rd two-byte code, so it sits at byte 64, the start of block
    // 1. Row 2 sits at byte 2, and row 40 at byte 78 still holds an input's 130.
    setRow(33, "_CodiceIDC", QStringLiteral("999"));
    setRow(2, "_CodiceIDC", QStringLiteral("7"));
    QByteArray part = writtenPart(EventCodes, 3);
    EXPECT_EQ(part.mid(64, 2), bytes({0xE7, 0x03})) << "row 33 opens block 1";
    EXPECT_EQ(part.mid(2, 2), bytes({7, 0}));
    EXPECT_EQ(part.mid(2 * 39, 2), bytes({0x82, 0x00})) << "an input's 130";

    // Row 40 is changed to 0x012D (301) and row 1 to 0, so the read visibly changes both.
    part.replace(2 * 39, 2, bytes({0x2D, 0x01}));
    part.replace(0, 2, bytes({0, 0}));
    readBlock(EventCodes, 0, part.left(64));
    readBlock(EventCodes, 1, part.mid(64, 64));
    // After two of the three blocks nothing is decoded yet, so row 1 still holds the 320 of a new
    // installation.
    EXPECT_EQ(rowValue(1, "_CodiceIDC").toString(), QStringLiteral("320")) << "not yet";
    readBlock(EventCodes, 2, part.mid(128, 64));
    EXPECT_EQ(rowValue(40, "_CodiceIDC").toString(), QStringLiteral("301"));
    EXPECT_EQ(rowValue(1, "_CodiceIDC").toString(), QStringLiteral("0"));
    EXPECT_EQ(rowValue(2, "_CodiceIDC").toString(), QStringLiteral("7"));
    EXPECT_EQ(rowValue(33, "_CodiceIDC").toString(), QStringLiteral("999"));
    // Every code read is 999 or less, so nothing is reported.
    EXPECT_TRUE(notices().isEmpty());
    expectRowsRestored();
}

// Cutting a code of four digits or more to three would report the event as another one.
TEST_F(ContactIdPartsTest, AReadCodeOfAThousandOrMoreKeepsTheFieldAndIsReported)
{
    QByteArray part = writtenPart(EventCodes, 3);
    // Row 5 (bytes 8–9) gets 0x03E8 = 1000, and row 36 (bytes 70–71) gets 0xFFFF = 65535. Neither
    // fits in three digits.
    part.replace(2 * 4, 2, bytes({0xE8, 0x03}));
    part.replace(2 * 35, 2, bytes({0xFF, 0xFF}));
    read(EventCodes, part);
    EXPECT_EQ(rowValue(5, "_CodiceIDC").toString(), QString::number(ContactIdEventCodes().at(4)));
    EXPECT_EQ(rowValue(36, "_CodiceIDC").toString(), QStringLiteral("130"));
    const QString prefix = QStringLiteral("Part 35 (Configuration: Events Code ContactID part): "
                                          "CDSet_ContactID_Eventi, row ");
    EXPECT_EQ(notices(),
              (QStringList{prefix + QStringLiteral("5, field _CodiceIDC: the panel holds code "
                                                   "1000, longer than three digits; the field "
                                                   "keeps %1")
                                        .arg(ContactIdEventCodes().at(4)),
                           prefix + QStringLiteral("36, field _CodiceIDC: the panel holds code "
                                                   "65535, longer than three digits; the field "
                                                   "keeps 130")}));
    // takeNotices hands over the notices and empties them, so a second call returns nothing.
    EXPECT_TRUE(notices().isEmpty()) << "each notice is told once";
    expectRowsRestored();
}

TEST_F(ContactIdPartsTest, ACodeThatIsNotDecimalIsRefusedBeforeTheFirstFrame)
{
    // An empty code, letters, a leading space, a sign and a hex prefix are all refused, each
    // naming row 30 and the text as it stands.
    for (const char* code : {"", "12a", " 12", "-1", "+5", "0x1"}) {
        SCOPED_TRACE(code);
        setRow(30, "_CodiceIDC", QString::fromLatin1(code));
        refused(EventCodes,
                QStringLiteral("Part 35 (Configuration: Events Code ContactID part): "
                               "CDSet_ContactID_Eventi, row 30, field _CodiceIDC: '%1' is not a "
                               "Contact ID code of up to three digits")
                    .arg(QString::fromLatin1(code)));
        expectRowsRestored();
    }
    // A leading zero is accepted. "012" is written as 12 in row 30's two bytes at offset 58.
    setRow(30, "_CodiceIDC", QStringLiteral("012"));
    EXPECT_NO_THROW(codec->checkBeforeWrite(EventCodes));
    EXPECT_EQ(written(EventCodes, 0).mid(2 * 29, 2), bytes({12, 0}));
}

// ---- event receivers ---------------------------------------------------------------------------

TEST_F(ContactIdPartsTest, EachEventsReceiversAreTheBitsOfOneByte)
{
    // Receiver n is bit n − 1 of its event's byte. Row 1 with receiver 1 gives 0x01. Row 40 with
    // receivers 3 and 8 gives 0x04 | 0x80 = 0x84 at byte 39.
    setRow(1, "_Tel1", true);
    setRow(40, "_Tel8", true);
    setRow(40, "_Tel3", true);
    const QByteArray part = writtenPart(EventReceivers, 2);
    // One byte per row: byte 0, then 38 zero bytes, byte 39, then 88 zero bytes make the 128 bytes
    // of both blocks.
    EXPECT_EQ(part, bytes({0x01}) + QByteArray(38, '\0') + bytes({0x84}) + QByteArray(88, '\0'));

    QByteArray image(128, '\0');
    // Row 2's 0xFF turns on all eight receivers. Row 40's 0x02 turns on receiver 2 alone. Row 1
    // reads as zero, so its receiver 1 that was set above is cleared.
    image[1] = char(0xFF);
    image[39] = char(0x02);
    image[40] = char(0x01); // no event has _ID 41
    read(EventReceivers, image);
    for (int receiver = 1; receiver <= 8; ++receiver) {
        const std::string field = "_Tel" + std::to_string(receiver);
        EXPECT_FALSE(rowValue(1, field.c_str()).toBool()) << receiver;
        EXPECT_TRUE(rowValue(2, field.c_str()).toBool()) << receiver;
        EXPECT_EQ(rowValue(40, field.c_str()).toBool(), receiver == 2) << receiver;
    }
    expectRowsRestored();
}

// ---- 4+2 codes ---------------------------------------------------------------------------------

TEST_F(ContactIdPartsTest, FourTwoCodesTravelAsOneByteAndComeBackAsTwoUpperCaseDigits)
{
    // Each table's field has its own block of the part, and row n takes byte n − 1 of that block.
    const struct
    {
        Table* table;
        int row;
        const char* field;
        int block;
    } places[] = {
        {&dm.CDSet_Utenti, 1, "_FPT_Ins", 0},
        {&dm.CDSet_Utenti, 32, "_FPT_Dis", 1},
        {&dm.CDSet_Ingressi, 2, "_FPT_AllZona", 2},
        {&dm.CDSet_Ingressi, 12, "_FPT_RipAllZona", 3},
        {&dm.CDSet_Ingressi, 5, "_FPT_CodEscZona", 4},
        {&dm.CDSet_FPT, 15, "_Code", 5},
    };
    const struct
    {
        const char* code;
        int byte;
        const char* readBack;
    } codes[] = {{"0A", 0x0A, "0A"}, {"a", 0x0A, "0A"}, {"ff", 0xFF, "FF"}, {"7", 0x07, "07"}};
    for (const auto& slot : places) {
        for (const auto& code : codes) {
            SCOPED_TRACE(std::string(slot.field) + " " + code.code);
            setAt(*slot.table, slot.row, slot.field, QString::fromLatin1(code.code));
            const QByteArray block = written(FourTwoCodes, slot.block);
            EXPECT_EQ(block, filled({{slot.row - 1, 0}, {1, char(code.byte)}, {64 - slot.row, 0}}));
            // The field is reset to 00 before the read, so the check proves that the read set it.
            setAt(*slot.table, slot.row, slot.field, QStringLiteral("00"));
            readBlock(FourTwoCodes, slot.block, block);
            EXPECT_EQ(valueAt(*slot.table, slot.row, slot.field).toString(),
                      QString::fromLatin1(code.readBack));
        }
        setAt(*slot.table, slot.row, slot.field, QStringLiteral("00"));
    }
}

// The receivers' byte holds receiver n at bit n - 1 however many receivers the table holds, and
// a sixteenth system event's code never takes its place.
TEST_F(ContactIdPartsTest, TheLastBlockCarriesTheReceiversAndTheRestoreDelayAfterFifteenCodes)
{
    Table& receivers = dm.CDSet_ContactID;
    // In block 5, bytes 0 to 14 hold the codes of rows 1 to 15 of CDSet_FPT. Byte 15 has a bit for
    // each receiver with 4+2 enabled: receivers 1 and 3 give 0x05. Bit 0 of byte 16 is the restore
    // delay.
    setAt(receivers, 1, "_FPT_Enable", true);
    setAt(receivers, 3, "_FPT_Enable", true);
    setAt(dm.CDSet_ParVari, 1, "_IDC_RitardoRipristino", true);
    // A sixteenth row with a code that is not hexadecimal. It is never sent, so the check passes
    // it and its code never lands in byte 15.
    dm.CDSet_FPT.append();
    dm.CDSet_FPT.fieldByName(u"_ID").setValue(16);
    dm.CDSet_FPT.fieldByName(u"_Code").setValue(QStringLiteral("ZZ"));
    dm.CDSet_FPT.post();
    EXPECT_NO_THROW(codec->checkBeforeWrite(FourTwoCodes)) << "row 16 is never sent";
    EXPECT_EQ(written(FourTwoCodes, 5), filled({{15, 0}, {1, 0x05}, {1, 1}, {47, 0}}));

    // Deleting receivers 4 to 8 leaves receivers 1 and 3 enabled, so the receivers' byte is still
    // 0x05.
    receivers.last();
    for (int left = 8; left > 3; --left)
        receivers.deleteRecord();
    ASSERT_EQ(receivers.recordCount(), 3);
    EXPECT_EQ(written(FourTwoCodes, 5).at(15), char(0x05));

    QByteArray image(64, '\0');
    image[15] = char(0xFA); // receivers 2 and 4 to 8: of the three, only the second
    image[16] = char(0x02); // only bit 0 counts
    readBlock(FourTwoCodes, 5, image);
    EXPECT_FALSE(valueAt(receivers, 1, "_FPT_Enable").toBool());
    EXPECT_TRUE(valueAt(receivers, 2, "_FPT_Enable").toBool());
    EXPECT_FALSE(valueAt(receivers, 3, "_FPT_Enable").toBool());
    EXPECT_FALSE(valueAt(dm.CDSet_ParVari, 1, "_IDC_RitardoRipristino").toBool());
    // Row 16 is neither written nor read, so it keeps its own code.
    EXPECT_EQ(valueAt(dm.CDSet_FPT, 16, "_Code").toString(), QStringLiteral("ZZ"));
    // 0x03 has bit 0 set, so the restore delay is turned on again.
    image[16] = char(0x03);
    readBlock(FourTwoCodes, 5, image);
    EXPECT_TRUE(valueAt(dm.CDSet_ParVari, 1, "_IDC_RitardoRipristino").toBool());
}

TEST_F(ContactIdPartsTest, AFourTwoCodeThatIsEmptyOrNotHexadecimalIsRefusedBeforeTheFirstFrame)
{
    const struct
    {
        Table* table;
        int row;
        const char* field;
    } places[] = {
        {&dm.CDSet_Utenti, 32, "_FPT_Ins"},         {&dm.CDSet_Utenti, 2, "_FPT_Dis"},
        {&dm.CDSet_Ingressi, 12, "_FPT_AllZona"},   {&dm.CDSet_Ingressi, 1, "_FPT_RipAllZona"},
        {&dm.CDSet_Ingressi, 7, "_FPT_CodEscZona"}, {&dm.CDSet_FPT, 15, "_Code"},
    };
    for (const auto& slot : places) {
        for (const char* code : {"", "G1", " 1", "-1"}) {
            SCOPED_TRACE(std::string(slot.field) + " " + code);
            // The cursor is moved to row 3 so that the check below can confirm each refusal leaves
            // it there.
            slot.table->setRecNo(3);
            setAt(*slot.table, slot.row, slot.field, QString::fromLatin1(code));
            refused(FourTwoCodes, QStringLiteral("Part 49 (Configuration: Contact ID (4+2) "
                                                 "part): %1, row %2, field %3: '%4' is not a "
                                                 "hexadecimal code")
                                      .arg(slot.table->name())
                                      .arg(slot.row)
                                      .arg(QString::fromLatin1(slot.field))
                                      .arg(QString::fromLatin1(code)));
            EXPECT_EQ(slot.table->recNo(), 3);
        }
        // Puts the field back to a valid 00 so that later places are refused only for their own
        // code.
        setAt(*slot.table, slot.row, slot.field, QStringLiteral("00"));
    }
}

// ---- each model, both ways ---------------------------------------------------------------------

class ContactIdRoundTrip : public CodecTest, public ::testing::WithParamInterface<ModelIndex>
{};

TEST_P(ContactIdRoundTrip, WhatIsWrittenIsReadBackAndWrittenAgainTheSame)
{
    // The model's tables are set up, then one value in each part is moved off its default. In
    // tables whose size differs between models, the last row is used.
    dm.AddDataSet(GetParam());
    setAt(dm.CDSet_ContactID, 2, "_Tel", QStringLiteral("+390212345"));
    setAt(dm.CDSet_ContactID, 8, "_CodiceImp", QStringLiteral("1A2"));
    setAt(dm.CDSet_ContactID, 4, "_FPT_Enable", true);
    setAt(dm.CDSet_ParVari, 1, "_IDC_NumTentativi", 7);
    setAt(dm.CDSet_ParVari, 1, "_IDC_RipristinoZone", true);
    setAt(dm.CDSet_ParVari, 1, "_IDC_RitardoRipristino", true);
    Table& events = dm.CDSet_ContactID_Eventi;
    // The last event row and the last rows of the users and inputs tables reach the far end of
    // their blocks.
    setAt(events, events.recordCount(), "_CodiceIDC", QStringLiteral("987"));
    setAt(events, events.recordCount(), "_Tel5", true);
    setAt(dm.CDSet_Utenti, dm.CDSet_Utenti.recordCount(), "_FPT_Dis", QStringLiteral("c3"));
    setAt(dm.CDSet_Ingressi, dm.CDSet_Ingressi.recordCount(), "_FPT_CodEscZona",
          QStringLiteral("5E"));
    setAt(dm.CDSet_FPT, 1, "_Code", QStringLiteral("1"));

    const int parts[] = {ReceiverNumbers, AccountCodes, EventCodes, EventReceivers, FourTwoCodes};
    std::map<int, QByteArray> first;
    for (const int part : parts)
        first[part] = writtenPart(part, blocksOfPart(part));

    // The tables are set up again before reading, so every value checked below comes from the
    // bytes written.
    dm.AddDataSet(GetParam());
    for (const int part : parts)
        read(part, first[part]);
    // A 4+2 code typed "c3" comes back upper-case. The second write then matches the first,
    // because the byte is the same.
    EXPECT_EQ(valueAt(dm.CDSet_Utenti, dm.CDSet_Utenti.recordCount(), "_FPT_Dis").toString(),
              QStringLiteral("C3"));
    EXPECT_EQ(valueAt(dm.CDSet_ContactID, 8, "_CodiceImp").toString(), QStringLiteral("1A2"));
    for (const int part : parts)
        EXPECT_EQ(writtenPart(part, blocksOfPart(part)), first[part]) << "part " << part;
}

// Runs the round trip once for each of the three models.
INSTANTIATE_TEST_SUITE_P(EachModel, ContactIdRoundTrip, ::testing::Values(Tarn, Feld, Gorm));

} // namespace

} // namespace kvr::test
