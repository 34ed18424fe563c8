/*
 * Registers parts 13 to 17, the per-output settings. Four of them are one-block parts built by
 * slotPerOutput: each group of the block has one byte or word per output, at the output's slot
 * (its `_ID` less one). Slots that no output writes keep the part's pre-fill. The message-word
 * part instead spreads four-word records over gathered blocks, eight per block, and leaves reading
 * to readMessageWords. Encoders visit the output rows, and decoders change them through
 * rewriteRows.
 */
#include "output_parts.h"

#include "message_words.h"
#include "part_layout.h"
#include "part_translations.h"
#include "row_access.h"
#include "row_walk.h"
#include "wire_format.h"

#include "datamodule/configuration_tables.h"

namespace kvr {

namespace {

constexpr QStringView OutputTable = u"CDSet_Uscite";
constexpr QStringView VocabularyTable = u"CDSet_Messaggi";

Table& outputsOf(CodecContext& context)
{
    return context.tables.table(OutputTable);
}

using EncodeOutput = std::function<void(Table& outputs, QByteArray& block, int slot)>;
using DecodeOutput = std::function<void(Table& outputs, const QByteArray& block, int slot)>;

// A one-block part in which each output has its slot in every group of the
// block.
PartLayout slotPerOutput(int blockSize, std::uint8_t preFill, std::vector<PreFillRun> preFillRuns,
                         EncodeOutput encodeOutput, DecodeOutput decodeOutput)
{
    // The block starts at `preFill`, and each run sets its own filler from its offset on, so slots
    // of outputs the table lacks still carry a known byte.
    PartLayout layout;
    layout.tables = {{OutputTable}};
    layout.blockSize = blockSize;
    layout.preFill = preFill;
    layout.preFillRuns = std::move(preFillRuns);
    layout.encode = [encodeOutput](CodecContext& context, QByteArray& block, int) {
        Table& outputs = outputsOf(context);
        // The slot comes from each row's `_ID`, not from its row number.
        visitRows(outputs, [&](int) { encodeOutput(outputs, block, outputSlot(outputs)); });
    };
    layout.decode = [decodeOutput](CodecContext& context, const QByteArray& block, int) {
        Table& outputs = outputsOf(context);
        rewriteRows(outputs, [&](int) { decodeOutput(outputs, block, outputSlot(outputs)); });
    };
    return layout;
}

std::uint8_t letterOf(Table& outputs, QStringView field, const LetterForm& form,
                      std::uint8_t preFill)
{
    // The byte starts at the part's pre-fill, so wherever writeLetter leaves it alone it matches
    // an empty slot.
    std::uint8_t byte = preFill;
    writeLetter(outputs, field, form, byte);
    return byte;
}

// ---- function and auto-reset -------------------------------------------------------------------

constexpr int AutoResetOffset = OutputSlots;

PartLayout functions()
{
    // The block is 34 bytes: function letters at 0 to 16 (filler '-'), then auto-reset at 17 to 33
    // (filler '0'). Output `_ID` 3 has slot 2, so its bytes are 2 and 19.
    return slotPerOutput(
        2 * OutputSlots, '-', {{AutoResetOffset, '0'}},
        [](Table& outputs, QByteArray& block, int slot) {
            writeByte(block, slot, letterOf(outputs, u"_FunzioneUscita", outputFunctions(), '-'));
            writeByte(block, AutoResetOffset + slot, flagOf(outputs, u"_AutoReset") ? '1' : '0');
        },
        [](Table& outputs, const QByteArray& block, int slot) {
            readLetter(outputs, u"_FunzioneUscita", outputFunctions(), readByte(block, slot));
            // Only '1' reads as auto-reset on; any other byte turns it off.
            setField(outputs, u"_AutoReset", readByte(block, AutoResetOffset + slot) == '1');
        });
}

// ---- durations with polarity or condition ------------------------------------------------------

constexpr int DurationBytes = 2;
// The durations take bytes 0 to 33, so the letters start at 34 and the block is 51 bytes. Output
// `_ID` 5 (slot 4) has its duration at bytes 8 and 9 and its letter at 38.
constexpr int LetterOffset = DurationBytes * OutputSlots;

int durationOf(Table& outputs, QStringView field)
{
    return codeField(outputs, field,
                     [](const Field& duration) { return durationSeconds(duration.asString()); });
}

// A duration in seconds per output, low byte first, then a letter per output.
PartLayout durationAndLetter(QStringView durationField, QStringView letterField,
                             const LetterForm& form, std::uint8_t letterPreFill)
{
    // The duration bytes are pre-filled with 0, and the letter group from LetterOffset with the
    // letter's own filler.
    return slotPerOutput(
        LetterOffset + OutputSlots, 0, {{LetterOffset, letterPreFill}},
        [=](Table& outputs, QByteArray& block, int slot) {
            writeWordLowFirst(block, DurationBytes * slot, durationOf(outputs, durationField));
            writeByte(block, LetterOffset + slot,
                      letterOf(outputs, letterField, form, letterPreFill));
        },
        [=](Table& outputs, const QByteArray& block, int slot) {
            readLetter(outputs, letterField, form, readByte(block, LetterOffset + slot));
            // The stored duration is turned back into the field's text form from the seconds the
            // panel holds.
            setField(outputs, durationField,
                     durationText(readWordLowFirst(block, DurationBytes * slot)));
        });
}

// ---- linked phones -----------------------------------------------------------------------------

constexpr int PhonesPerOutput = 8;

const QString PhoneFlags = QStringLiteral("_AssociaTel");

PartLayout linkedPhones()
{
    return slotPerOutput(
        OutputSlots, 0, {},
        [](Table& outputs, QByteArray& block, int slot) {
            // The output's eight `_AssociaTel` flags are packed into its single byte, so the block
            // is one byte per slot.
            writeByte(block, slot, numberedFlagBits(outputs, PhoneFlags, PhonesPerOutput));
        },
        [](Table& outputs, const QByteArray& block, int slot) {
            setNumberedFlags(outputs, PhoneFlags, PhonesPerOutput, readByte(block, slot));
        });
}

// ---- message words -----------------------------------------------------------------------------

constexpr int OutputRecordBytes = 8; // four words of two bytes
constexpr int OutputRecordsPerBlock = 8;

PartLayout messageWords()
{
    PartLayout layout;
    layout.tables = {{OutputTable}, {VocabularyTable}};
    layout.gathered = true;
    // The encoder is called once per block and writes only the outputs whose slot falls in it, at
    // eight bytes per place. Slot 10 goes to block 1, at byte 16.
    layout.encode = [](CodecContext& context, QByteArray& block, int blockNumber) {
        Table& outputs = outputsOf(context);
        visitRows(outputs, [&](int) {
            const int slot = outputSlot(outputs);
            if (slot / OutputRecordsPerBlock == blockNumber)
                writeMessageWords(outputs, block,
                                  OutputRecordBytes * (slot % OutputRecordsPerBlock));
        });
    };
    // The decode offset runs over the gathered bytes as a whole (8 × slot), which lands on the
    // same block and place the encoder chose: slot 10 gives byte 80, that is block 1 at byte 16.
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int) {
        Table& outputs = outputsOf(context);
        Table& vocabulary = context.tables.table(VocabularyTable);
        readMessageWords(outputs, vocabulary, bytes, TravellingWords,
                         [&](int) { return OutputRecordBytes * outputSlot(outputs); });
    };
    return layout;
}

} // namespace

int outputSlot(Table& outputs)
{
    // Slots run from 0 to 16; "output" names the owner in the error that idSlot raises.
    return idSlot(outputs, OutputSlots, u"output");
}

void addOutputParts(PartLayouts& layouts)
{
    // The part numbers are those the panel exchanges; the duration parts differ only in their
    // fields, letter form and letter filler.
    layouts.add(13, functions());
    layouts.add(14, durationAndLetter(u"_PulseDuration", u"_Polarita", polarities(), '0'));
    layouts.add(15,
                durationAndLetter(u"_PulseDelay", u"_CondFunzionamento", outputConditions(), 'X'));
    layouts.add(16, linkedPhones());
    layouts.add(17, messageWords());
}

} // namespace kvr
