#include "timer_parts.h"

#include "codec_error.h"
#include "output_parts.h"
#include "part_layout.h"
#include "part_translations.h"
#include "row_access.h"
#include "row_walk.h"
#include "wire_format.h"

#include "datamodule/configuration_tables.h"
#include "texts/numbered_texts.h"

#include <algorithm>

namespace kvr {

// The parts of a target are compiled together in batches: the names of this file stay apart.
namespace timer_parts {

namespace {

constexpr QStringView DayTable = u"CDSet_Time_Day";
constexpr QStringView TimerTable = u"CDSet_Time_Timers";
constexpr QStringView PartialActionTable = u"CDSet_Time_Parziali";
constexpr QStringView UserActionTable = u"CDSet_Time_Utenti";
constexpr QStringView OutputActionTable = u"CDSet_Time_Uscite";
constexpr QStringView PeriodTable = u"CDSet_Time_Esclusione_Data";
constexpr QStringView InstallationRecord = u"CDSet_Kelvaro";

// The room the blocks have. Rows past it are left alone: the capacity table never makes them.
constexpr int DaySlots = 7;
constexpr int TimerSlots = 8;
constexpr int PartialSlots = 8;
constexpr int UserSlots = 64;
constexpr int PeriodSlots = 8;

constexpr int LargestPanel = 12;

Table& tableOf(CodecContext& context, QStringView name)
{
    return context.tables.table(name);
}

// How many timers of each day the panel keeps; the blocks of the other timers are left alone on
// reading and sent as zero bytes.
int panelTimers(CodecContext& context)
{
    switch (context.tables.GetPanelType()) {
    case 10:
    case 11:
        return 4;
    case LargestPanel:
        return TimerSlots;
    default:
        return 0;
    }
}

// Runs `code` with row `row` of a table current. Rows of the nested tables are numbered within
// their parent's row, so an error raised inside says which one it was met in.
template <typename Code> void withinRow(Table& table, int row, Code&& code)
{
    moveToRow(table, row);
    try {
        code();
    } catch (const CodecError& error) {
        throw CodecError(
            QStringLiteral("%1, row %2: %3").arg(table.name()).arg(row).arg(error.message()));
    }
}

// Runs `code` for each day and each of its timers the blocks have room for, both current.
template <typename Code> void forEachDayTimer(CodecContext& context, Code&& code)
{
    Table& days = tableOf(context, DayTable);
    Table& timers = tableOf(context, TimerTable);
    for (int day = 1; day <= std::min(days.recordCount(), DaySlots); ++day)
        withinRow(days, day, [&] {
            for (int timer = 1; timer <= std::min(timers.recordCount(), TimerSlots); ++timer) {
                moveToRow(timers, timer);
                code(day, timer);
            }
        });
}

// Decoding walks rows as rewriteRows does, but only those the block has room for.
void rewriteRowsUpTo(Table& table, int room, const std::function<void(int row)>& decodeRow)
{
    rewriteRows(table, [&](int row) {
        if (row <= room)
            decodeRow(row);
    });
}

void visitRowsUpTo(Table& table, int room, const std::function<void(int row)>& encodeRow)
{
    visitRows(table, [&](int row) {
        if (row <= room)
            encodeRow(row);
    });
}

// A write is refused before its first frame when any of its blocks cannot be built.
PartLayout::WriteCheck everyBlockEncodes(const PartLayout& layout, int blocks)
{
    return [encode = layout.encode, size = layout.blockSize, blocks](CodecContext& context) {
        for (int block = 0; block < blocks; ++block) {
            QByteArray scratch(size, '\0');
            encode(context, scratch, block);
        }
    };
}

PartLayout withTables(std::vector<PartTable> tables, int blockSize)
{
    PartLayout layout;
    layout.tables = std::move(tables);
    layout.blockSize = blockSize;
    return layout;
}

// Both numbers of a hh:mm or dd/mm text, in characters 1-2 and 4-5; a text whose digit places
// hold other characters cannot be sent.
std::pair<std::uint8_t, std::uint8_t> twoNumbersOf(Table& table, QStringView field)
{
    return codeField(table, field, [](const Field& text) {
        const QString value = text.asString();
        return std::pair{static_cast<std::uint8_t>(twoDigitNumber(value, 1)),
                         static_cast<std::uint8_t>(twoDigitNumber(value, 4))};
    });
}

// ---- part 42: the timers' times ---------------------------------------------------------------

constexpr int BandBlocks = 2;
constexpr int BandBlockSize = 56;
constexpr int TimersPerBandBlock = 4;

// Block b holds timers 4b + 1 to 4b + 4 of every day, each as seven hour-and-minute pairs.
int bandOffset(int timer, int day)
{
    return (timer - 1) % TimersPerBandBlock * 2 * DaySlots + (day - 1) * 2;
}

bool bandInBlock(CodecContext& context, int timer, int block)
{
    return timer <= panelTimers(context) && (timer - 1) / TimersPerBandBlock == block;
}

// A time typed short of its five characters is sent as midnight.
std::pair<std::uint8_t, std::uint8_t> timeOf(Table& timers)
{
    if (textOf(timers, u"_Ora").size() != 5)
        return {0, 0};
    return twoNumbersOf(timers, u"_Ora");
}

PartLayout timerBands()
{
    PartLayout layout = withTables({{DayTable}, {TimerTable}}, BandBlockSize);
    layout.encode = [](CodecContext& context, QByteArray& bytes, int block) {
        Table& timers = tableOf(context, TimerTable);
        forEachDayTimer(context, [&](int day, int timer) {
            if (!bandInBlock(context, timer, block))
                return;
            const auto [hour, minute] = timeOf(timers);
            writeByte(bytes, bandOffset(timer, day), hour);
            writeByte(bytes, bandOffset(timer, day) + 1, minute);
        });
    };
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int block) {
        Table& timers = tableOf(context, TimerTable);
        // The largest panel lets the field's rule bring a time within range; the others keep
        // the time they had.
        const bool correctsTimes = context.tables.GetPanelType() == LargestPanel;
        forEachDayTimer(context, [&](int day, int timer) {
            if (!bandInBlock(context, timer, block))
                return;
            const std::uint8_t hour = readByte(bytes, bandOffset(timer, day));
            const std::uint8_t minute = readByte(bytes, bandOffset(timer, day) + 1);
            timers.edit();
            if (correctsTimes || (hour < 24 && minute < 60))
                setField(timers, u"_Ora", hourMinuteText(hour, minute));
            timers.post();
        });
    };
    layout.checkBeforeWrite = everyBlockEncodes(layout, BandBlocks);
    return layout;
}

// ---- parts 43 to 45: what a timer does to each partial, user and output -----------------------

constexpr QStringView ActionField = u"_OnOff";

std::uint8_t actionOf(Table& rows, const LetterForm& actions)
{
    std::uint8_t letter = 0;
    writeLetter(rows, ActionField, actions, letter);
    return letter;
}

constexpr int PartialBlockSize = TimerSlots * PartialSlots;

// Block b is day b + 1: eight bytes per timer, one per partial.
PartLayout partialActions()
{
    PartLayout layout =
        withTables({{DayTable}, {TimerTable}, {PartialActionTable}}, PartialBlockSize);
    layout.encode = [](CodecContext& context, QByteArray& bytes, int block) {
        Table& days = tableOf(context, DayTable);
        Table& timers = tableOf(context, TimerTable);
        Table& partials = tableOf(context, PartialActionTable);
        withinRow(days, block + 1, [&] {
            visitRowsUpTo(timers, TimerSlots, [&](int timer) {
                visitRowsUpTo(partials, PartialSlots, [&](int partial) {
                    writeByte(bytes, (timer - 1) * PartialSlots + partial - 1,
                              actionOf(partials, outputTimerActions()));
                });
            });
        });
    };
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int block) {
        Table& days = tableOf(context, DayTable);
        Table& timers = tableOf(context, TimerTable);
        Table& partials = tableOf(context, PartialActionTable);
        withinRow(days, block + 1, [&] {
            visitRowsUpTo(timers, TimerSlots, [&](int timer) {
                rewriteRowsUpTo(partials, PartialSlots, [&](int partial) {
                    readLetter(partials, ActionField, outputTimerActions(),
                               readByte(bytes, (timer - 1) * PartialSlots + partial - 1));
                });
            });
        });
    };
    return layout;
}

// Block b is timer (b mod 8) + 1 of day (b div 8) + 1. Runs `code` with both current when the
// panel keeps that timer and the day has it; otherwise the block stays as it is.
template <typename Code> void onTimerOfBlock(CodecContext& context, int block, Code&& code)
{
    const int day = block / TimerSlots + 1;
    const int timer = block % TimerSlots + 1;
    if (timer > panelTimers(context))
        return;
    Table& timers = tableOf(context, TimerTable);
    withinRow(tableOf(context, DayTable), day, [&] {
        if (timer <= timers.recordCount())
            withinRow(timers, timer, code);
    });
}

constexpr int OutputActionBlocks = DaySlots * TimerSlots;

PartLayout userActions()
{
    PartLayout layout = withTables({{DayTable}, {TimerTable}, {UserActionTable}}, UserSlots);
    layout.encode = [](CodecContext& context, QByteArray& bytes, int block) {
        Table& users = tableOf(context, UserActionTable);
        onTimerOfBlock(context, block, [&] {
            visitRowsUpTo(users, UserSlots, [&](int user) {
                writeByte(bytes, user - 1, actionOf(users, userTimerActions()));
            });
        });
    };
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int block) {
        Table& users = tableOf(context, UserActionTable);
        onTimerOfBlock(context, block, [&] {
            rewriteRowsUpTo(users, UserSlots, [&](int user) {
                readLetter(users, ActionField, userTimerActions(), readByte(bytes, user - 1));
            });
        });
    };
    return layout;
}

constexpr std::uint8_t Unassigned = '-';

// Outputs are placed by their numbers: an output that does not exist is unassigned.
PartLayout outputActions()
{
    PartLayout layout = withTables({{DayTable}, {TimerTable}, {OutputActionTable}}, OutputSlots);
    layout.encode = [](CodecContext& context, QByteArray& bytes, int block) {
        Table& outputs = tableOf(context, OutputActionTable);
        onTimerOfBlock(context, block, [&] {
            bytes.fill(static_cast<char>(Unassigned));
            visitRows(outputs, [&](int) {
                writeByte(bytes, outputSlot(outputs), actionOf(outputs, outputTimerActions()));
            });
        });
    };
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int block) {
        Table& outputs = tableOf(context, OutputActionTable);
        onTimerOfBlock(context, block, [&] {
            rewriteRows(outputs, [&](int) {
                readLetter(outputs, ActionField, outputTimerActions(),
                           readByte(bytes, outputSlot(outputs)));
            });
        });
    };
    layout.checkBeforeWrite = everyBlockEncodes(layout, OutputActionBlocks);
    return layout;
}

// ---- part 46: the exclusion periods and the warning time --------------------------------------

constexpr int PeriodBlockSize = 64;
constexpr int PeriodBytes = 4; // start day and month, end day and month
constexpr int WarningTimeOffset = PeriodSlots * PeriodBytes;
constexpr QStringView WarningTimeField = u"_Timer_TempoPreavviso";

PartLayout exclusionPeriods()
{
    PartLayout layout = withTables({{InstallationRecord}, {PeriodTable}}, PeriodBlockSize);
    layout.encode = [](CodecContext& context, QByteArray& bytes, int) {
        Table& periods = tableOf(context, PeriodTable);
        visitRowsUpTo(periods, PeriodSlots, [&](int period) {
            const int offset = (period - 1) * PeriodBytes;
            const auto [startDay, startMonth] = twoNumbersOf(periods, u"_Data1");
            const auto [endDay, endMonth] = twoNumbersOf(periods, u"_Data2");
            writeByte(bytes, offset, startDay);
            writeByte(bytes, offset + 1, startMonth);
            writeByte(bytes, offset + 2, endDay);
            writeByte(bytes, offset + 3, endMonth);
        });
        Table& installation = tableOf(context, InstallationRecord);
        writeByte(bytes, WarningTimeOffset,
                  static_cast<std::uint8_t>(integerOf(installation, WarningTimeField)));
    };
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int) {
        Table& periods = tableOf(context, PeriodTable);
        rewriteRowsUpTo(periods, PeriodSlots, [&](int period) {
            const int offset = (period - 1) * PeriodBytes;
            setField(periods, u"_Data1",
                     dayMonthText(readByte(bytes, offset), readByte(bytes, offset + 1)));
            setField(periods, u"_Data2",
                     dayMonthText(readByte(bytes, offset + 2), readByte(bytes, offset + 3)));
        });
        Table& installation = tableOf(context, InstallationRecord);
        installation.edit();
        setField(installation, WarningTimeField, readByte(bytes, WarningTimeOffset));
        installation.post();
    };
    layout.checkBeforeWrite = everyBlockEncodes(layout, 1);
    return layout;
}

// ---- part 47: the exclusion periods that suspend each timer on each day -----------------------

constexpr int PeriodMaskBlockSize = TimerSlots * DaySlots;

QString periodField(int period)
{
    return numberedText(QStringLiteral("_DataEscusione"), period);
}

int maskOffset(int day, int timer)
{
    return (timer - 1) * DaySlots + day - 1;
}

PartLayout periodMasks()
{
    PartLayout layout = withTables({{DayTable}, {TimerTable}}, PeriodMaskBlockSize);
    layout.encode = [](CodecContext& context, QByteArray& bytes, int) {
        Table& timers = tableOf(context, TimerTable);
        forEachDayTimer(context, [&](int day, int timer) {
            std::uint8_t mask = 0;
            for (int period = 1; period <= PeriodSlots; ++period)
                mask = withBit(mask, period - 1, flagOf(timers, periodField(period)));
            writeByte(bytes, maskOffset(day, timer), mask);
        });
    };
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int) {
        Table& timers = tableOf(context, TimerTable);
        forEachDayTimer(context, [&](int day, int timer) {
            const std::uint8_t mask = readByte(bytes, maskOffset(day, timer));
            timers.edit();
            for (int period = 1; period <= PeriodSlots; ++period)
                setField(timers, periodField(period), bitOf(mask, period - 1));
            timers.post();
        });
    };
    return layout;
}

} // namespace

} // namespace timer_parts

void addTimerParts(PartLayouts& layouts)
{
    using namespace timer_parts;
    layouts.add(42, timerBands());
    layouts.add(43, partialActions());
    layouts.add(44, userActions());
    layouts.add(45, outputActions());
    layouts.add(46, exclusionPeriods());
    layouts.add(47, periodMasks());
}

} // namespace kvr
