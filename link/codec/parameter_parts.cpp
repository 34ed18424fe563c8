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
#include "texts/numbered_texts.h"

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
    Table& parameters = context.tables.table(ParVariTable);
    moveToRow(parameters, 1);
    return parameters;
}

// ---- general parameters and panel clock --------------------------------------------------------

constexpr std::array<FieldByte, 31> GeneralParameterBytes{{
    {1, u"_PausaSirena", FieldByte::Number},
    {2, u"_TempoSirena", FieldByte::Number},
    {3, u"_CicliSirena", FieldByte::Number},
    {4, u"_TampeCentrale", FieldByte::Flag},
    {5, u"_TamperLinea", FieldByte::Flag},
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
constexpr int LineTamperTypeByte = 6;
constexpr int PanelClockOffset = 29;

// The panel counts the years from 2000 in one byte.
constexpr int PanelClockFirstYear = 2000;
constexpr int PanelClockLastYear = PanelClockFirstYear + 255;

QDate checkedPanelClockDate(const QDateTime& clock)
{
    const int year = clock.date().year();
    if (year < PanelClockFirstYear || year > PanelClockLastYear)
        throw CodecError(QStringLiteral("date picker Data: the year %1 cannot be sent (the panel "
                                        "takes %2 to %3)")
                             .arg(year)
                             .arg(PanelClockFirstYear)
                             .arg(PanelClockLastYear));
    return clock.date();
}

// Day of the week (0 Sunday), day, month, year from 2000, hour, minute, second.
void writePanelClock(QByteArray& block, const QDateTime& clock)
{
    const QDate date = checkedPanelClockDate(clock);
    const QTime time = clock.time();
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
    layout.encode = [](CodecContext& context, QByteArray& block, int) {
        Table& parameters = parVariRow(context);
        writeFieldBytes(parameters, block, GeneralParameterBytes);
        writeByte(block, LineTamperTypeByte,
                  writePosition(parameters, u"_TipoTamperLinea", lineTamperTypes()));
        writePanelClock(block, context.mainWindow.panelClock());
    };
    // The clock is only ever set on the panel: reading leaves the pickers, `_Data` and `_Ora`.
    layout.decode = [](CodecContext& context, const QByteArray& block, int) {
        Table& parameters = parVariRow(context);
        parameters.edit();
        readFieldBytes(parameters, block, GeneralParameterBytes);
        readPosition(parameters, u"_TipoTamperLinea", lineTamperTypes(),
                     readByte(block, LineTamperTypeByte));
        parameters.post();
    };
    layout.checkBeforeWrite = [](CodecContext& context) {
        checkedPanelClockDate(context.mainWindow.panelClock());
    };
    return layout;
}

// ---- phone options and call parameters ---------------------------------------------------------

constexpr int PhoneOptionsBlockSize = 13;
// Bits 0 to 2 of a phone's byte.
constexpr std::array<QStringView, 3> PhoneOptionFields{u"_ConfermaRisposta", u"_AccessoDiretto",
                                                       u"_ResetAutomatico"};
constexpr std::array<FieldByte, 4> CallParameterBytes{{
    {8, u"_NumTentativiChiamate", FieldByte::Number},
    {9, u"_TempoTentativiChiamate", FieldByte::Number},
    {10, u"_RipetizioneMessaggio", FieldByte::Number},
    {11, u"_AttesaRisposta", FieldByte::Number},
}};
// Phone n is bit n - 1, however many phones the table holds.
constexpr int ProgrammingPhonesByte = 12;

PartLayout phoneBookOptions()
{
    PartLayout layout;
    layout.tables = {{PhoneBookTable}, {ParVariTable}};
    layout.blockSize = PhoneOptionsBlockSize;
    layout.encode = [](CodecContext& context, QByteArray& block, int) {
        Table& phones = context.tables.table(PhoneBookTable);
        std::uint8_t programming = 0;
        visitRows(phones, [&](int row) {
            if (row > PhoneBookSlots)
                return;
            std::uint8_t options = 0;
            for (int bit = 0; bit < int(PhoneOptionFields.size()); ++bit)
                options = withBit(options, bit, flagOf(phones, PhoneOptionFields[bit]));
            writeByte(block, row - 1, options);
            programming = withBit(programming, row - 1, flagOf(phones, u"_TelProg"));
        });
        writeByte(block, ProgrammingPhonesByte, programming);
        writeFieldBytes(parVariRow(context), block, CallParameterBytes);
    };
    layout.decode = [](CodecContext& context, const QByteArray& block, int) {
        Table& phones = context.tables.table(PhoneBookTable);
        const std::uint8_t programming = readByte(block, ProgrammingPhonesByte);
        rewriteRows(phones, [&](int row) {
            if (row > PhoneBookSlots)
                return;
            const std::uint8_t options = readByte(block, row - 1);
            for (int bit = 0; bit < int(PhoneOptionFields.size()); ++bit)
                setField(phones, PhoneOptionFields[bit], bitOf(options, bit));
            setField(phones, u"_TelProg", bitOf(programming, row - 1));
        });
        Table& parameters = parVariRow(context);
        parameters.edit();
        readFieldBytes(parameters, block, CallParameterBytes);
        parameters.post();
    };
    return layout;
}

// ---- system events' call types -----------------------------------------------------------------

constexpr int SystemEventRecordBytes = 8; // a call type letter towards each of phones 1 to 8
constexpr int SystemEventsPerBlock = 8;

QString systemEventCallTypeField(int phone)
{
    return numberedText(QStringLiteral("_Tel"), phone);
}

PartLayout systemEventCallTypes()
{
    PartLayout layout;
    layout.tables = {{SystemEventTable}};
    layout.preFill = '-';
    layout.gathered = true;
    layout.encode = [](CodecContext& context, QByteArray& block, int blockNumber) {
        Table& events = context.tables.table(SystemEventTable);
        visitRows(events, [&](int row) {
            if ((row - 1) / SystemEventsPerBlock != blockNumber)
                return;
            const int record = SystemEventRecordBytes * ((row - 1) % SystemEventsPerBlock);
            for (int phone = 1; phone <= PhoneBookSlots; ++phone) {
                std::uint8_t letter = '-';
                writeLetter(events, systemEventCallTypeField(phone), eventCallTypes(), letter);
                writeByte(block, record + phone - 1, letter);
            }
        });
    };
    // Only the rows the table holds and the blocks have room for are read; none is added.
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int) {
        Table& events = context.tables.table(SystemEventTable);
        rewriteRows(events, [&](int row) {
            const int record = SystemEventRecordBytes * (row - 1);
            if (record + SystemEventRecordBytes > bytes.size())
                return;
            for (int phone = 1; phone <= PhoneBookSlots; ++phone)
                readLetter(events, systemEventCallTypeField(phone), eventCallTypes(),
                           readByte(bytes, record + phone - 1));
        });
    };
    return layout;
}

// ---- PSTN line ---------------------------------------------------------------------------------

constexpr std::array<FieldByte, 6> PstnLineBytes{{
    {0, u"_PSTN_Notify", FieldByte::Flag},
    {3, u"_PSTN_DialtoneControl", FieldByte::Flag},
    {4, u"_PSTN_CtrlRingB", FieldByte::Flag},
    {6, u"_PSTN_LineControl", FieldByte::Flag},
    {7, u"_PSTN_SkypSegretery", FieldByte::Number},
    {8, u"_PSTN_AmpDTMF", FieldByte::Number},
}};

struct PstnListedByte
{
    int offset;
    QStringView field;
    PositionForm (*form)();
};
const std::array<PstnListedByte, 3> PstnListedBytes{{
    {1, u"_PSTN_VoicePriority", commPriorities},
    {2, u"_PSTN_ContactIdPriority", commPriorities},
    {5, u"_PSTN_PauseRingB", ringPauses},
}};

PartLayout pstnLine()
{
    PartLayout layout;
    layout.tables = {{PstnRecord}};
    layout.encode = [](CodecContext& context, QByteArray& block, int) {
        Table& installation = context.tables.table(PstnRecord);
        writeFieldBytes(installation, block, PstnLineBytes);
        for (const PstnListedByte& listed : PstnListedBytes)
            writeByte(block, listed.offset,
                      writePosition(installation, listed.field, listed.form()));
    };
    layout.decode = [](CodecContext& context, const QByteArray& block, int) {
        Table& installation = context.tables.table(PstnRecord);
        installation.edit();
        for (const PstnListedByte& listed : PstnListedBytes)
            readPosition(installation, listed.field, listed.form(), readByte(block, listed.offset));
        readFieldBytes(installation, block, PstnLineBytes);
        installation.post();
    };
    return layout;
}

} // namespace

void addParameterParts(PartLayouts& layouts)
{
    layouts.add(29, generalParameters());
    layouts.add(30, phoneNumbersPart(PhoneBookTable));
    layouts.add(31, phoneBookOptions());
    layouts.add(32, systemEventCallTypes());
    layouts.add(48, pstnLine());
}

} // namespace kvr
