/*
 * Registers parts 29 to 32 and 48, the panel's general, call and line parameters. Most are
 * one-block layouts that move fields through FieldByte or FieldBit tables. Each read is wrapped in
 * edit and post on the one-row table it changes. The general parameters also carry the panel clock
 * from MainWindowValues. The system events' part spreads eight-byte records over gathered blocks.
 * Part 30 is built by phoneNumbersPart over the phone book table.
 */
#include "parameter_parts.h"

#include "codec_error.h"
#include "field_bytes.h"
#include "main_window_values.h"
#include "part_layout.h"
#include "part_translations.h"
#include "phone_numbers_part.h"
#include "row_access.h"
#include "row_walk.h"
#include "wire_format.h"

#include "datamodule/configuration_tables.h"

#include <QDateTime>

#include <array>

namespace kvr {

namespace {

constexpr QStringView ParVariTable = u"CDSet_ParVari";
constexpr QStringView PhoneBookTable = u"CDSet_Phone";
constexpr QStringView SystemEventTable = u"CDSet_Eventi_Sistema";
constexpr QStringView PstnRecord = u"CDSet_Kelvaro";

constexpr int PhoneBookSlots = 8; // the blocks have room for phones 1 to 8

// The parameters table holds one row.
Table& parVariRow(CodecContext& context)
{
    // Moving to row 1 on every call makes every encode and decode use the single row, whatever row
    // another part left current.
    Table& parameters = context.tables.table(ParVariTable);
    moveToRow(parameters, 1);
    return parameters;
}

// ---- general parameters and panel clock --------------------------------------------------------

constexpr std::array<FieldByte, 32> GeneralParameterBytes{{
    {1, u"_PausaSirena", FieldByte::Number},
    {2, u"_TempoSirena", FieldByte::Number},
    {3, u"_CicliSirena", FieldByte::Number},
    {4, u"_TampeCentrale", FieldByte::Flag},
    {5, u"_TamperLinea", FieldByte::Flag},
    {6, u"_TipoTamperLinea", FieldByte::Position, lineTamperTypes},
    {7, u"_TestInVita", FieldByte::Number},
    {8, u"_TimeNo220", FieldByte::Number},
    {9, u"_SquilliRisposta", FieldByte::Number},
    {10, u"_DelayEventi", FieldByte::Number},
    {11, u"_AccettaChiamate", FieldByte::Flag},
    {12, u"_SquilloPassante", FieldByte::Flag},
    {13, u"_CicliAutoesc", FieldByte::Number},
    {14, u"_VivaVoce", FieldByte::Flag},
    {15, u"_InserimentoRapido", FieldByte::Flag},
    {16, u"_TamperPeriferiche", FieldByte::Flag},
    {17, u"_EN50131", FieldByte::Flag},
    {18, u"_SaturazioneRadio", FieldByte::Flag},
    {19, u"_TipoApprendimento", FieldByte::Number},
    {20, u"_VisualizzaStatoImp", FieldByte::Flag},
    {21, u"_BLKNO220", FieldByte::Flag},
    {22, u"_BLKbatteria", FieldByte::Flag},
    {23, u"_BLKTamper", FieldByte::Flag},
    {24, u"_BLKTamperLinea", FieldByte::Flag},
    {25, u"_BLKTamperPeriferica", FieldByte::Flag},
    {26, u"_BLKGSM", FieldByte::Flag},
    {27, u"_Manutenzione", FieldByte::Flag},
    {28, u"_DisturboRadio", FieldByte::Flag},
    {36, u"_BLKPSTN", FieldByte::Flag},
    {37, u"_VisualizzaZone", FieldByte::Flag},
    {38, u"_BLKGuastoInterconnessione", FieldByte::Flag},
    {39, u"_SirenaInTastiera", FieldByte::Flag},
}};
// Bytes 29 to 35 are the seven clock values writePanelClock lays down. They fit between
// `_DisturboRadio` at 28 and `_BLKPSTN` at 36 in the table above.
constexpr int PanelClockOffset = 29;

// The panel counts the years from 2000 in one byte.
constexpr int PanelClockFirstYear = 2000;
// A byte holds 0 to 255, so the last year the panel can take is 2255.
constexpr int PanelClockLastYear = PanelClockFirstYear + 255;

QDate checkedPanelClockDate(const QDateTime& clock)
{
    // Year 2024 travels as 24; 1999 or 2256 would not fit the byte and are refused with a
    // CodecError instead of wrapping.
    const int year = clock.date().year();
    if (year < PanelClockFirstYear || year > PanelClockLastYear)
        throw CodecError(QStringLiteral("date picker Data: the year %1 cannot be sent (the panel "
                                        "takes %2 to %3)")
                             .arg(year)
                             .arg(PanelClockFirstYear)
                             .arg(PanelClockLastYear));
    // Only the date is checked; any time of day fits its byte.
    return clock.date();
}

// Day of the week (0 Sunday), day, month, year from 2000, hour, minute, second.
void writePanelClock(QByteArray& block, const QDateTime& clock)
{
    // The check runs here as well as before the write, so encoding alone can never send a wrapped
    // year.
    const QDate date = checkedPanelClockDate(clock);
    const QTime time = clock.time();
    // QDate counts Monday 1 to Sunday 7, so % 7 makes Sunday 0 and leaves Monday to Saturday as 1
    // to 6.
    const int values[] = {
        date.dayOfWeek() % 7, date.day(),    date.month(), date.year() - PanelClockFirstYear,
        time.hour(),          time.minute(), time.second()};
    for (int i = 0; i < int(std::size(values)); ++i)
        writeByte(block, PanelClockOffset + i, static_cast<std::uint8_t>(values[i]));
}

PartLayout generalParameters()
{
    PartLayout layout;
    layout.tables = {{ParVariTable}};
    // The field bytes go first and the clock bytes after; the two never share a byte.
    layout.encode = [](CodecContext& context, QByteArray& block, int) {
        writeFieldBytes(parVariRow(context), block, GeneralParameterBytes);
        writePanelClock(block, context.mainWindow.panelClock());
    };
    // The clock is only ever set on the panel: reading leaves the pickers, `_Data` and `_Ora`.
    layout.decode = [](CodecContext& context, const QByteArray& block, int) {
        Table& parameters = parVariRow(context);
        parameters.edit();
        readFieldBytes(parameters, block, GeneralParameterBytes);
        parameters.post();
    };
    // Asking for the clock here lets a year the panel cannot take stop the write before its first
    // frame.
    layout.checkBeforeWrite = [](CodecContext& context) {
        checkedPanelClockDate(context.mainWindow.panelClock());
    };
    return layout;
}

// ---- phone options and call parameters ---------------------------------------------------------

constexpr int PhoneOptionsBlockSize = 13;
// Bytes 0 to 7 hold phones 1 to 8's option bits, 8 to 11 the call parameters and 12 the
// programming phones, which makes 13 bytes in all.
constexpr std::array<FieldByte, 4> CallParameterBytes{{
    {8, u"_NumTentativiChiamate", FieldByte::Number},
    {9, u"_TempoTentativiChiamate", FieldByte::Number},
    {10, u"_RipetizioneMessaggio", FieldByte::Number},
    {11, u"_AttesaRisposta", FieldByte::Number},
}};
// Phone n is bit n - 1, however many phones the table holds.
constexpr int ProgrammingPhonesByte = 12;

// The flags of phone `phone`: bits 0 to 2 of byte phone - 1, and its bit of the programming
// phones' byte.
std::array<FieldBit, 4> phoneFlagBits(int phone)
{
    // Bit positions count from 1. For phone 3: `_ConfermaRisposta` to `_ResetAutomatico` are bits
    // 0 to 2 of byte 2, and `_TelProg` is bit 2 of byte 12.
    const BitGroup options{phone - 1, 1};
    return {{{u"_ConfermaRisposta", options, 1},
             {u"_AccessoDiretto", options, 2},
             {u"_ResetAutomatico", options, 3},
             {u"_TelProg", {ProgrammingPhonesByte, 1}, phone}}};
}

PartLayout phoneBookOptions()
{
    PartLayout layout;
    layout.tables = {{PhoneBookTable}, {ParVariTable}};
    layout.blockSize = PhoneOptionsBlockSize;
    layout.encode = [](CodecContext& context, QByteArray& block, int) {
        Table& phones = context.tables.table(PhoneBookTable);
        visitRows(phones, [&](int row) {
            // The row number, not `_ID`, picks the phone's byte, and rows past the eighth have no
            // room and are skipped.
            if (row <= PhoneBookSlots)
                writeFieldBits(phones, block, phoneFlagBits(row));
        });
        writeFieldBytes(parVariRow(context), block, CallParameterBytes);
    };
    layout.decode = [](CodecContext& context, const QByteArray& block, int) {
        Table& phones = context.tables.table(PhoneBookTable);
        rewriteRows(phones, [&](int row) {
            // Rows past the eighth are left as they are when read.
            if (row <= PhoneBookSlots)
                readFieldBits(phones, block, phoneFlagBits(row));
        });
        // The call parameters are read after the phone rows, with the one parameters row put in
        // edit for them alone.
        Table& parameters = parVariRow(context);
        parameters.edit();
        readFieldBytes(parameters, block, CallParameterBytes);
        parameters.post();
    };
    return layout;
}

// ---- system events' call types -----------------------------------------------------------------

constexpr int SystemEventRecordBytes = 8; // a call type letter towards each of phones 1 to 8
// Each event's record is eight letters, one per phone, and each block holds eight events.
constexpr int SystemEventsPerBlock = 8;

constexpr std::array<QStringView, PhoneBookSlots> CallTypeFields{
    u"_Tel1", u"_Tel2", u"_Tel3", u"_Tel4", u"_Tel5", u"_Tel6", u"_Tel7", u"_Tel8"};

// The call type letters of the event whose record starts at `record`, towards phones 1 to 8.
std::array<FieldByte, PhoneBookSlots> callTypeBytes(int record)
{
    // Record 16 gives bytes 16 to 23, which hold `_Tel1` to `_Tel8` of the event at that place.
    std::array<FieldByte, PhoneBookSlots> bytes{};
    for (int phone = 1; phone <= PhoneBookSlots; ++phone)
        bytes[phone - 1] = {record + phone - 1, CallTypeFields[phone - 1], FieldByte::Letter,
                            nullptr, eventCallTypes};
    return bytes;
}

PartLayout systemEventCallTypes()
{
    PartLayout layout;
    layout.tables = {{SystemEventTable}};
    layout.preFill = '-';
    layout.gathered = true;
    layout.encode = [](CodecContext& context, QByteArray& block, int blockNumber) {
        Table& events = context.tables.table(SystemEventTable);
        // The record offset is within this block: the event at place 2 writes bytes 16 to 23 of
        // the block.
        visitBlockRows(events, blockNumber, SystemEventsPerBlock, [&](int place) {
            writeFieldBytes(events, block, callTypeBytes(SystemEventRecordBytes * place));
        });
    };
    // Only the rows the table holds and the blocks have room for are read; none is added.
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int) {
        Table& events = context.tables.table(SystemEventTable);
        rewriteRows(events, [&](int row) {
            // The offset runs over the gathered bytes, so row 10 starts at byte 72, place 1 of
            // block 1. A row whose whole record would pass the end of the bytes is skipped.
            const int record = SystemEventRecordBytes * (row - 1);
            if (record + SystemEventRecordBytes <= bytes.size())
                readFieldBytes(events, bytes, callTypeBytes(record));
        });
    };
    return layout;
}

// ---- PSTN line ---------------------------------------------------------------------------------

constexpr std::array<FieldByte, 9> PstnLineBytes{{
    {0, u"_PSTN_Notify", FieldByte::Flag},
    {1, u"_PSTN_VoicePriority", FieldByte::Position, commPriorities},
    {2, u"_PSTN_ContactIdPriority", FieldByte::Position, commPriorities},
    {3, u"_PSTN_DialtoneControl", FieldByte::Flag},
    {4, u"_PSTN_CtrlRingB", FieldByte::Flag},
    {5, u"_PSTN_PauseRingB", FieldByte::Position, ringPauses},
    {6, u"_PSTN_LineControl", FieldByte::Flag},
    {7, u"_PSTN_SkypSegretery", FieldByte::Number},
    {8, u"_PSTN_AmpDTMF", FieldByte::Number},
}};

PartLayout pstnLine()
{
    PartLayout layout;
    layout.tables = {{PstnRecord}};
    layout.encode = [](CodecContext& context, QByteArray& block, int) {
        // The line settings are bytes 0 to 8 of the block.
        writeFieldBytes(context.tables.table(PstnRecord), block, PstnLineBytes);
    };
    layout.decode = [](CodecContext& context, const QByteArray& block, int) {
        Table& installation = context.tables.table(PstnRecord);
        // The installation row is put in edit only around the read of its line fields.
        installation.edit();
        readFieldBytes(installation, block, PstnLineBytes);
        installation.post();
    };
    return layout;
}

} // namespace

void addParameterParts(PartLayouts& layouts)
{
    layouts.add(29, generalParameters());
    // Part 30 carries the phone book's numbers; its layout comes from phoneNumbersPart.
    layouts.add(30, phoneNumbersPart(PhoneBookTable));
    layouts.add(31, phoneBookOptions());
    layouts.add(32, systemEventCallTypes());
    layouts.add(48, pstnLine());
}

} // namespace kvr
