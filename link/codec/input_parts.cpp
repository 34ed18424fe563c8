/*
 * Registers the codec layouts of the per-input parts. Each is a PartLayout whose encode fills a
 * block from the inputs table and whose decode rewrites the table's rows from the received bytes.
 * Most parts carry one byte per input at byte row - 1. Parts 7 and 8 use eight-byte records, eight
 * inputs per block. Parts 5, 7 and 8 are gathered, so their decode sees the bytes of all blocks at
 * once. Part 11 packs six option flags as bits and follows them with the adaptation values.
 */
#include "input_parts.h"

#include "message_words.h"
#include "part_layout.h"
#include "part_translations.h"
#include "row_access.h"
#include "row_walk.h"
#include "wire_format.h"

#include "datamodule/configuration_tables.h"
#include "texts/lookup_lists.h"
#include "texts/numbered_texts.h"

#include <array>

namespace kvr {

namespace {

constexpr QStringView Inputs = u"CDSet_Ingressi";
constexpr QStringView Users = u"CDSet_Utenti";
constexpr QStringView Vocabulary = u"CDSet_Messaggi";
constexpr QStringView Adaptations = u"CDSet_Adattamento";

// Input ids 1 to 8 fall in block 0, ids 9 to 16 in block 1, and so on; see encodeRecords.
constexpr int InputsPerRecordBlock = 8; // parts 7 and 8: a record of 8 bytes per input
constexpr int RecordBytes = 8;

Table& inputsOf(CodecContext& context)
{
    return context.tables.table(Inputs);
}

// A one-block part with one byte per input, input n in byte n - 1.
PartLayout bytePerInput(std::uint8_t preFill, std::function<std::uint8_t(Table&)> encodeInput,
                        std::function<void(Table&, std::uint8_t)> decodeInput)
{
    PartLayout layout;
    layout.tables = {{Inputs}};
    layout.preFill = preFill;
    layout.encode = [encodeInput](CodecContext& context, QByteArray& block, int) {
        Table& inputs = inputsOf(context);
        // Encode and decode both place a row at byte row - 1, so row 3 travels in byte 2.
        visitRows(inputs, [&](int row) { writeByte(block, row - 1, encodeInput(inputs)); });
    };
    layout.decode = [decodeInput](CodecContext& context, const QByteArray& block, int) {
        Table& inputs = inputsOf(context);
        rewriteRows(inputs, [&](int row) { decodeInput(inputs, readByte(block, row - 1)); });
    };
    return layout;
}

PartLayout letterPerInput(std::uint8_t preFill, QStringView field, const LetterForm& form)
{
    return bytePerInput(
        preFill,
        [field, form, preFill](Table& inputs) {
            // Each byte starts from the pre-fill, so an input whose text has no letter sends the
            // pre-fill: '-' for part 4 and '2' for part 9.
            std::uint8_t byte = preFill;
            writeLetter(inputs, field, form, byte);
            return byte;
        },
        [field, form](Table& inputs, std::uint8_t byte) { readLetter(inputs, field, form, byte); });
}

PartLayout numberPerInput(QStringView field)
{
    // The integer keeps only its low 8 bits on the way out and reads back as 0 to 255.
    return bytePerInput(
        0, [field](Table& inputs) { return static_cast<std::uint8_t>(integerOf(inputs, field)); },
        [field](Table& inputs, std::uint8_t byte) { setField(inputs, field, int(byte)); });
}

PartLayout inputTypes()
{
    // Bytes with no input stay '-'. Each input sends the position of its _TipoIngresso text in
    // balanceTypes().
    return bytePerInput(
        '-', [](Table& inputs) { return writePosition(inputs, u"_TipoIngresso", balanceTypes()); },
        [](Table& inputs, std::uint8_t byte) {
            readPosition(inputs, u"_TipoIngresso", balanceTypes(), byte);
        });
}

// ---- partials and linked user ---------------------------------------------------------------

constexpr int Partials = 8;

const QString PartialFlags = QStringLiteral("_Pz");

std::uint8_t linkedUserByte(Table& inputs)
{
    return static_cast<std::uint8_t>(integerOf(inputs, u"_LinkUserID"));
}

// A user number the users table has no row for is refused before any input changes.
void checkLinkedUsers(Table& inputs, Table& users, const QByteArray& userBytes)
{
    // Runs over every input before rewriteRows starts, so one unknown user leaves all inputs as
    // they were. With 5 users, byte 6 is refused, while 0 and 1 to 5 pass.
    visitRows(inputs, [&](int row) {
        const int user = readByte(userBytes, row - 1);
        if (user > users.recordCount())
            throw FieldError(inputs, u"_LinkUser",
                             QStringLiteral("user %1 does not exist (there are %2 users)")
                                 .arg(user)
                                 .arg(users.recordCount()));
    });
}

// User 0 is no user; any other is the user on that row, current while the name is set, since
// the field's rule takes the linked user's number from the users table's current row.
void linkUser(Table& inputs, Table& users, int user)
{
    if (user == 0) {
        // Both the name and the number are set directly here, since no users row is made current
        // for user 0.
        setField(inputs, u"_LinkUser", QString());
        setField(inputs, u"_LinkUserID", 0);
        return;
    }
    moveToRow(users, user);
    setField(inputs, u"_LinkUser", textOf(users, u"_Nome"));
}

PartLayout inputPartials()
{
    PartLayout layout;
    layout.tables = {{Inputs}, {Users}};
    layout.gathered = true;
    layout.encode = [](CodecContext& context, QByteArray& block, int blockNumber) {
        Table& inputs = inputsOf(context);
        // Block 0 holds the partials, block 1 the linked users; user 0 is none.
        visitRows(inputs, [&](int row) {
            // Block 0 sends the _Pz flags folded into one byte per input. Any other block number
            // sends the linked user's number cut to 8 bits.
            writeByte(block, row - 1,
                      blockNumber == 0 ? numberedFlagBits(inputs, PartialFlags, Partials)
                                       : linkedUserByte(inputs));
        });
    };
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int) {
        Table& inputs = inputsOf(context);
        Table& users = context.tables.table(Users);
        // The gathered bytes are split at 64: the first 64 are read as one partials byte per
        // input, the rest as one linked-user byte per input, both indexed by row - 1.
        const QByteArray partials = bytes.left(64);
        const QByteArray linkedUsers = bytes.mid(64);
        checkLinkedUsers(inputs, users, linkedUsers);
        rewriteRows(inputs, [&](int row) {
            setNumberedFlags(inputs, PartialFlags, Partials, readByte(partials, row - 1));
            linkUser(inputs, users, readByte(linkedUsers, row - 1));
        });
    };
    return layout;
}

// ---- records of eight bytes, eight inputs a block -------------------------------------------

// Encodes the inputs whose `_ID` falls in block `block`, the k-th of them (from 0) into record k.
// More than eight such rows have no records of their own: the block keeps its pre-fill.
void encodeRecords(Table& inputs, int block, const std::function<void(int record)>& encodeInput)
{
    // For block 2 the range asked for is ids 17 to 24, that is 8 × 2 + 1 to 8 × 3.
    const IdRange range(inputs, InputsPerRecordBlock * block + 1,
                        InputsPerRecordBlock * (block + 1));
    // When this holds, no row is encoded, not even the first eight.
    if (inputs.recordCount() > InputsPerRecordBlock)
        return;
    // Records are filled in visiting order: the k-th visited row goes to bytes 8k to 8k + 7.
    visitRows(inputs, [&](int row) { encodeInput(row - 1); });
}

constexpr int Phones = 8;

PartLayout phoneCallTypes()
{
    PartLayout layout;
    layout.tables = {{Inputs}};
    layout.preFill = '-';
    layout.gathered = true;
    layout.encode = [](CodecContext& context, QByteArray& block, int blockNumber) {
        Table& inputs = inputsOf(context);
        encodeRecords(inputs, blockNumber, [&](int record) {
            for (int phone = 1; phone <= Phones; ++phone) {
                // Each phone's byte starts at '-', which stays when the call-type text has no
                // letter.
                std::uint8_t letter = '-';
                writeLetter(inputs, numberedText(QStringLiteral("_TipoChiamataTel"), phone),
                            inputCallTypes(), letter);
                writeByte(block, RecordBytes * record + phone - 1, letter);
            }
        });
    };
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int) {
        Table& inputs = inputsOf(context);
        rewriteRows(inputs, [&](int) {
            // Decode indexes the gathered bytes of all blocks by _ID: input 10, phone 3 is byte 8
            // × 9 + 2 = 74.
            const int record = integerOf(inputs, u"_ID") - 1;
            for (int phone = 1; phone <= Phones; ++phone) {
                const QString field = numberedText(QStringLiteral("_TipoChiamataTel"), phone);
                const std::uint8_t letter = codeField(inputs, field, [&](const Field&) {
                    return readByte(bytes, RecordBytes * record + phone - 1);
                });
                readLetter(inputs, field, inputCallTypes(), letter);
            }
        });
    };
    return layout;
}

PartLayout messageWords()
{
    PartLayout layout;
    layout.tables = {{Inputs}, {Vocabulary}};
    layout.gathered = true;
    layout.encode = [](CodecContext& context, QByteArray& block, int blockNumber) {
        Table& inputs = inputsOf(context);
        encodeRecords(inputs, blockNumber,
                      [&](int record) { writeMessageWords(inputs, block, RecordBytes * record); });
    };
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int) {
        Table& inputs = inputsOf(context);
        Table& vocabulary = context.tables.table(Vocabulary);
        // Each input's words start at 8 × (row - 1) in the gathered bytes, so row 3 reads from
        // byte 16.
        readMessageWords(inputs, vocabulary, bytes, TravellingWords,
                         [](int row) { return RecordBytes * (row - 1); });
    };
    return layout;
}

// ---- options and adaptation values ----------------------------------------------------------

struct OptionGroup
{
    QStringView field;
    BitGroup bits;
};

// The groups' first values step by 8 from 0 to 40, just below AdaptationOffset at 48.
constexpr std::array<OptionGroup, 6> OptionGroups{{
    {u"_BloccoEx", {0, 8}},
    {u"_Test", {8, 8}},
    {u"_BuzzTast", {16, 8}},
    {u"_AutoEx", {24, 8}},
    {u"_TipoNc", {32, 8}},
    {u"_Reinclusion", {40, 8}},
}};

constexpr int AdaptationOffset = 48;
// Bytes 56 to 63 are kept free: rows after the eighth travel nowhere.
constexpr int TravellingAdaptations = 8;

const QString& normallyOpen()
{
    return lookupLists().ContactTexts.at(1);
}

bool optionOf(Table& inputs, QStringView field)
{
    // _TipoNc is a contact text, not a flag. Its bit is set only when the text equals the second
    // contact text, the normally open one.
    return field == u"_TipoNc" ? textOf(inputs, field) == normallyOpen() : flagOf(inputs, field);
}

void setOption(Table& inputs, QStringView field, bool on)
{
    if (field == u"_TipoNc")
        setField(inputs, field, lookupLists().ContactTexts.at(on ? 1 : 0));
    else
        setField(inputs, field, on);
}

int inputNumber(Table& inputs)
{
    const int id = integerOf(inputs, u"_ID");
    // Only the first group is asked whether it holds the id; all six groups share the same second
    // value, 8.
    if (!OptionGroups.front().bits.holds(id))
        throw FieldError(inputs, u"_ID", QStringLiteral("input %1 has no option bits").arg(id));
    return id;
}

PartLayout optionsAndAdaptations()
{
    PartLayout layout;
    layout.tables = {{Inputs}, {Adaptations}};
    layout.encode = [](CodecContext& context, QByteArray& block, int) {
        Table& inputs = inputsOf(context);
        visitRows(inputs, [&](int) {
            // inputNumber throws for an id that has no bit, so encoding stops at the first such
            // input.
            const int id = inputNumber(inputs);
            for (const OptionGroup& group : OptionGroups)
                writeBit(block, group.bits, id, optionOf(inputs, group.field));
        });
        Table& adaptations = context.tables.table(Adaptations);
        visitRows(adaptations, [&](int row) {
            // Only adaptation rows 1 to 8 travel, in bytes 48 to 55; row 9 and later are neither
            // sent nor changed on read.
            if (row <= TravellingAdaptations)
                writeByte(block, AdaptationOffset + row - 1,
                          signedTenthsByte(integerOf(adaptations, u"_Adattamento")));
        });
    };
    layout.decode = [](CodecContext& context, const QByteArray& block, int) {
        Table& inputs = inputsOf(context);
        rewriteRows(inputs, [&](int) {
            const int id = inputNumber(inputs);
            for (const OptionGroup& group : OptionGroups)
                setOption(inputs, group.field, readBit(block, group.bits, id));
        });
        Table& adaptations = context.tables.table(Adaptations);
        rewriteRows(adaptations, [&](int row) {
            if (row <= TravellingAdaptations)
                setField(adaptations, u"_Adattamento",
                         signedTenthsValue(readByte(block, AdaptationOffset + row - 1)));
        });
    };
    return layout;
}

} // namespace

void addInputParts(PartLayouts& layouts)
{
    // Each layout is registered under its part number. Parts 4 and 9 differ only in their field,
    // letter lists and pre-fill.
    layouts.add(3, inputTypes());
    layouts.add(4, letterPerInput('-', u"_FuncIngresso", inputFunctions()));
    layouts.add(5, inputPartials());
    layouts.add(7, phoneCallTypes());
    layouts.add(8, messageWords());
    layouts.add(9, letterPerInput('2', u"_AttSirIngresso", sirens()));
    layouts.add(10, numberPerInput(u"_TimeInIngresso"));
    layouts.add(11, optionsAndAdaptations());
    layouts.add(12, numberPerInput(u"_ImpulsiIngresso"));
}

} // namespace kvr
