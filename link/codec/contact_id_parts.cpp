/*
 * Defines the layouts of parts 33 to 36 and 49, which move the Contact ID receivers' account codes
 * and call parameters, each event's code and receiver mask, and the 4+2 codes between the panel's
 * blocks and the tables. Encoding walks rows with visitRows and decoding with rewriteRows, and
 * rows beyond what the blocks have room for are skipped. The checkBeforeWrite functions run the
 * same validation as encoding, so a bad value is reported before any block is sent. Codes that a
 * read would alter are refused on write, and panel values a field cannot hold become notices
 * instead of being stored.
 */
#include "contact_id_parts.h"

#include "field_bytes.h"
#include "part_layout.h"
#include "phone_numbers_part.h"
#include "row_access.h"
#include "row_walk.h"
#include "wire_format.h"

#include "datamodule/configuration_tables.h"
#include "dataset/table.h"

#include <algorithm>
#include <array>
#include <functional>

namespace kvr {

namespace {

constexpr QStringView ReceiverTable = u"CDSet_ContactID";
constexpr QStringView EventTable = u"CDSet_ContactID_Eventi";
constexpr QStringView ParameterTable = u"CDSet_ParVari";

constexpr int Receivers = 8;

// The one row of the parameters.
Table& parametersOf(CodecContext& context)
{
    // Moving to row 1 on every call makes reads and writes reach the single parameter row,
    // whatever row another step left current.
    Table& parameters = context.tables.table(ParameterTable);
    moveToRow(parameters, 1);
    return parameters;
}

// Rows past the receivers the blocks have room for are neither sent nor read.
void visitReceivers(Table& receivers, const std::function<void(int receiver)>& encode)
{
    // With eight receivers, a ninth row or any later one is neither encoded nor, in
    // rewriteReceivers, decoded.
    visitRows(receivers, [&](int row) {
        if (row <= Receivers)
            encode(row);
    });
}

void rewriteReceivers(Table& receivers, const std::function<void(int receiver)>& decode)
{
    rewriteRows(receivers, [&](int row) {
        if (row <= Receivers)
            decode(row);
    });
}

using EncodeEvent = std::function<void(Table& events, QByteArray& block, int place)>;

// A gathered part with an entry for each event, placed by `_ID`, `perBlock` to a block: each
// event of a block is encoded at its place in the block, from 1.
PartLayout entryPerEvent(int perBlock, EncodeEvent encodeEvent)
{
    PartLayout layout;
    layout.tables = {{EventTable}};
    layout.gathered = true;
    layout.encode = [perBlock, encodeEvent](CodecContext& context, QByteArray& block,
                                            int blockNumber) {
        Table& events = context.tables.table(EventTable);
        // The range of _ID values this block holds: with 32 events to a block, block 1 spans _ID
        // 33 to 64. The range object stays alive while the rows are visited.
        const IdRange range(events, perBlock * blockNumber + 1, perBlock * (blockNumber + 1));
        visitRows(events, [&](int place) { encodeEvent(events, block, place); });
    };
    return layout;
}

// ---- account codes and call parameters ---------------------------------------------------------

constexpr int AccountSlotBytes = 5; // four characters and a zero byte
constexpr int AccountCharacters = 4;

// The eight 5-byte account slots fill bytes 0 to 39, so these four call parameters fill bytes 40
// to 43 of the 44-byte block.
constexpr std::array<FieldByte, 4> ReceiverCallBytes{{
    {40, u"_IDC_NumTentativi", FieldByte::Number},
    {41, u"_IDC_Attesa_Risposta", FieldByte::Number},
    {42, u"_IDC_AmpImpulso", FieldByte::Number},
    {43, u"_IDC_RipristinoZone", FieldByte::Flag},
}};

// The characters a receiver's account code keeps when read: the digits, the seven signs after
// them, "A" to "F", and "+".
bool isAccountCharacter(std::uint8_t byte)
{
    // 0x30 to 0x46 runs from '0' through the seven signs to 'F', and 0x2B is '+'; lowercase
    // letters are not accepted.
    return (byte >= 0x30 && byte <= 0x46) || byte == 0x2B;
}

// A code goes out as it stands; one holding a character that a read drops would come back as
// another code, so it is never sent.
QString accountCodeToSend(Table& receivers)
{
    return codeField(receivers, u"_CodiceImp", [](const Field& field) {
        const QString code = field.asString();
        // Characters above 0xFF are rejected before the cast to a byte, so a character outside
        // Latin-1 cannot be truncated into an accepted byte.
        for (const QChar c : code)
            if (c.unicode() > 0xFF || !isAccountCharacter(std::uint8_t(c.unicode())))
                throw CodecError(QStringLiteral("'%1' holds '%2', which a read drops: an account "
                                                "code takes 0 to 9 and A to F")
                                     .arg(code, c));
        return code;
    });
}

QString accountCode(const QByteArray& block, int offset)
{
    QString code;
    // All five bytes of the slot are scanned, bytes that are not account characters (the zero
    // byte, padding spaces) are dropped, and at most four are kept. For example, '1','2',' ',' ',0
    // gives "12".
    for (int index = offset; index < offset + AccountSlotBytes; ++index) {
        const std::uint8_t byte = readByte(block, index);
        if (isAccountCharacter(byte) && code.size() < AccountCharacters)
            code.append(QChar::fromLatin1(static_cast<char>(byte)));
    }
    return code;
}

PartLayout accountCodes()
{
    PartLayout layout;
    layout.tables = {{ReceiverTable}, {ParameterTable}};
    layout.blockSize = 44;
    layout.encode = [](CodecContext& context, QByteArray& block, int) {
        Table& receivers = context.tables.table(ReceiverTable);
        visitReceivers(receivers, [&](int receiver) {
            // An empty or short code is padded with spaces, which a read drops again.
            const QByteArray code = accountCodeToSend(receivers)
                                        .left(AccountCharacters)
                                        .leftJustified(AccountCharacters, u' ')
                                        .toLatin1();
            // Only the four character bytes of the slot are replaced; receiver 3's slot begins at
            // byte 10.
            block.replace(AccountSlotBytes * (receiver - 1), AccountCharacters, code);
        });
        writeFieldBytes(parametersOf(context), block, ReceiverCallBytes);
    };
    layout.decode = [](CodecContext& context, const QByteArray& block, int) {
        Table& receivers = context.tables.table(ReceiverTable);
        rewriteReceivers(receivers, [&](int receiver) {
            setField(receivers, u"_CodiceImp",
                     accountCode(block, AccountSlotBytes * (receiver - 1)));
        });
        Table& parameters = parametersOf(context);
        // The parameter row is put into edit mode before the call bytes are read into it and
        // posted afterwards.
        parameters.edit();
        readFieldBytes(parameters, block, ReceiverCallBytes);
        parameters.post();
    };
    layout.checkBeforeWrite = [](CodecContext& context) {
        Table& receivers = context.tables.table(ReceiverTable);
        // The same receivers that encoding would send are validated, so a write with a bad account
        // code fails before the first block.
        visitReceivers(receivers, [&](int) { accountCodeToSend(receivers); });
    };
    return layout;
}

// ---- event codes -------------------------------------------------------------------------------

constexpr int CodeBytes = 2;
// Three blocks of 32 two-byte codes cover events 1 to 96.
constexpr int CodesPerBlock = 32;
constexpr int CodeBlocks = 3;
// The field holds three digits.
constexpr int CodeLimit = 1000;

bool isDecimal(const QString& text)
{
    return !text.isEmpty() &&
           std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

int eventCode(Table& events)
{
    return codeField(events, u"_CodiceIDC", [](const Field& field) {
        const QString text = field.asString();
        // isDecimal rejects empty text, signs and spaces, so toInt cannot quietly turn them into
        // 0. "1000" is refused, while "045" passes as 45.
        if (!isDecimal(text) || text.toInt() >= CodeLimit)
            throw CodecError(
                QStringLiteral("'%1' is not a Contact ID code of up to three digits").arg(text));
        return text.toInt();
    });
}

PartLayout eventCodes()
{
    PartLayout layout =
        entryPerEvent(CodesPerBlock, [](Table& events, QByteArray& block, int place) {
            // The code of the event at place 3 goes to bytes 4 and 5, low byte first.
            writeWordLowFirst(block, CodeBytes * (place - 1), eventCode(events));
        });
    // A code the panel holds that the field cannot keep is told rather than cut to three
    // digits, which would report the event as another one.
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int) {
        Table& events = context.tables.table(EventTable);
        rewriteRows(events, [&](int row) {
            // Rows past 96 have no code in the three blocks and are left unchanged.
            if (row > CodesPerBlock * CodeBlocks)
                return;
            const int code = readWordLowFirst(bytes, CodeBytes * (row - 1));
            if (code < CodeLimit) {
                setField(events, u"_CodiceIDC", QString::number(code));
                return;
            }
            // The field keeps its current text, which the notice quotes next to the panel's code.
            context.notices.append(fieldMessage(
                events, u"_CodiceIDC",
                QStringLiteral("the panel holds code %1, longer than three digits; the field "
                               "keeps %2")
                    .arg(code)
                    .arg(textOf(events, u"_CodiceIDC"))));
        });
    };
    layout.checkBeforeWrite = [](CodecContext& context) {
        Table& events = context.tables.table(EventTable);
        // The rows the write's ranges of `_ID` take.
        visitRows(events, [&](int) {
            // Only events with _ID 1 to 96 are validated, which are the ones the three code blocks
            // carry.
            const int id = integerOf(events, u"_ID");
            if (id >= 1 && id <= CodesPerBlock * CodeBlocks)
                eventCode(events);
        });
    };
    return layout;
}

// ---- event receivers ---------------------------------------------------------------------------

constexpr int EventsPerBlock = 64;
// Two blocks of 64 one-byte masks cover events 1 to 128.
constexpr int ReceiverBlocks = 2;

const QString ReceiverFlags = QStringLiteral("_Tel");

PartLayout eventReceivers()
{
    PartLayout layout =
        entryPerEvent(EventsPerBlock, [](Table& events, QByteArray& block, int place) {
            // Each event's byte is built from its numbered _Tel flags for the eight receivers.
            writeByte(block, place - 1, numberedFlagBits(events, ReceiverFlags, Receivers));
        });
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int) {
        Table& events = context.tables.table(EventTable);
        rewriteRows(events, [&](int) {
            // Decoding places each event by its _ID rather than its row number: the event with _ID
            // 70 reads byte 69 of the gathered bytes.
            const int id = integerOf(events, u"_ID");
            if (id < 1 || id > EventsPerBlock * ReceiverBlocks)
                return;
            setNumberedFlags(events, ReceiverFlags, Receivers, readByte(bytes, id - 1));
        });
    };
    return layout;
}

// ---- 4+2 codes ---------------------------------------------------------------------------------

// One block per field: byte n - 1 holds the code of the n-th row, for the rows the panel has
// codes for.
struct FourTwoCodes
{
    const char16_t* table;
    const char16_t* field;
    int rows;
};
// Block n codes entry n. The last entry has 15 rows, so its codes take bytes 0 to 14, and the
// receiver and delayed-restore bits follow them.
constexpr std::array<FourTwoCodes, 6> FourTwoBlocks{{
    {u"CDSet_Utenti", u"_FPT_Ins", 64},
    {u"CDSet_Utenti", u"_FPT_Dis", 64},
    {u"CDSet_Ingressi", u"_FPT_AllZona", 64},
    {u"CDSet_Ingressi", u"_FPT_RipAllZona", 64},
    {u"CDSet_Ingressi", u"_FPT_CodEscZona", 64},
    {u"CDSet_FPT", u"_Code", 15},
}};
// After the system events' codes, the last block carries the receivers that use the format and
// whether restores are reported late.
constexpr int SystemEventBlock = 5;
// The bit is built for each receiver because its entry carries the receiver's number.
std::array<FieldBit, 1> fourTwoReceiverBit(int receiver)
{
    return {{{u"_FPT_Enable", {15, 1}, receiver}}};
}
constexpr std::array<FieldBit, 1> DelayedRestoreBit{{{u"_IDC_RitardoRipristino", {16, 1}, 1}}};

std::uint8_t fourTwoCode(Table& table, QStringView field)
{
    return codeField(table, field, [](const Field& code) { return hexCodeByte(code.asString()); });
}

void visitCodeRows(CodecContext& context, const FourTwoCodes& codes,
                   const std::function<void(Table& table, int row)>& encode)
{
    Table& table = context.tables.table(codes.table);
    visitRows(table, [&](int row) {
        if (row <= codes.rows)
            encode(table, row);
    });
}

void encodeFourTwo(CodecContext& context, QByteArray& block, int blockNumber)
{
    // at() throws std::out_of_range for a block number past 5 instead of reading past the array.
    const FourTwoCodes& codes = FourTwoBlocks.at(static_cast<std::size_t>(blockNumber));
    visitCodeRows(context, codes, [&](Table& table, int row) {
        writeByte(block, row - 1, fourTwoCode(table, codes.field));
    });
    // Only the system-event block, the sixth, also carries the receivers' enable bits and the
    // delayed-restore bit.
    if (blockNumber != SystemEventBlock)
        return;
    Table& receivers = context.tables.table(ReceiverTable);
    visitReceivers(receivers, [&](int receiver) {
        writeFieldBits(receivers, block, fourTwoReceiverBit(receiver));
    });
    writeFieldBits(parametersOf(context), block, DelayedRestoreBit);
}

void decodeFourTwo(CodecContext& context, const QByteArray& block, int blockNumber)
{
    const FourTwoCodes& codes = FourTwoBlocks.at(static_cast<std::size_t>(blockNumber));
    Table& table = context.tables.table(codes.table);
    rewriteRows(table, [&](int row) {
        if (row <= codes.rows)
            setField(table, codes.field, hexCodeText(readByte(block, row - 1)));
    });
    if (blockNumber != SystemEventBlock)
        return;
    Table& receivers = context.tables.table(ReceiverTable);
    rewriteReceivers(receivers, [&](int receiver) {
        readFieldBits(receivers, block, fourTwoReceiverBit(receiver));
    });
    Table& parameters = parametersOf(context);
    // As in accountCodes, the parameter row is edited and posted around the bit reads.
    parameters.edit();
    readFieldBits(parameters, block, DelayedRestoreBit);
    parameters.post();
}

PartLayout fourTwoCodes()
{
    PartLayout layout;
    layout.tables = {
        {u"CDSet_Utenti"}, {u"CDSet_Ingressi"}, {u"CDSet_FPT"}, {ReceiverTable}, {ParameterTable}};
    layout.encode = encodeFourTwo;
    layout.decode = decodeFourTwo;
    layout.checkBeforeWrite = [](CodecContext& context) {
        // Every code of all six blocks is validated, including the 15 CDSet_FPT rows, so a bad
        // code in any block stops the write before it starts.
        for (const FourTwoCodes& codes : FourTwoBlocks)
            visitCodeRows(context, codes,
                          [&](Table& table, int) { fourTwoCode(table, codes.field); });
    };
    return layout;
}

} // namespace

void addContactIdParts(PartLayouts& layouts)
{
    // Part 33 uses the shared phone-number layout, filled from the Contact ID receiver table.
    layouts.add(33, phoneNumbersPart(ReceiverTable));
    layouts.add(34, accountCodes());
    layouts.add(35, eventCodes());
    layouts.add(36, eventReceivers());
    layouts.add(49, fourTwoCodes());
}

} // namespace kvr
