// The parts of the weekly timer schedule: rows to the exact bytes of each block and back on new
// installations of every panel model, and the values a write refuses before its first frame.

#include "codec_fixture.h"
#include "support/byte_values.h"
#include "support/qstring_printer.h"
#include "support/some_tables.h"

#include "codec/codec_error.h"
#include "codec/wire_format.h"
#include "texts/shared_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace kvr::test {

namespace {

// The panel's own part numbers, as the refusal messages "Part 45" and "Part 46" below show.
enum TimerPart
{
    Bands = 42,
    PartialActions = 43,
    UserActions = 44,
    OutputActions = 45,
    Periods = 46,
    PeriodMasks = 47,
};

// The round trip writes and reads the parts in this order, with user actions ahead of partial
// actions.
constexpr TimerPart AllParts[] = {Bands,         UserActions, PartialActions,
                                  OutputActions, Periods,     PeriodMasks};

// Blocks per part and bytes per block; a part's whole image is blocks * blockSize bytes, e.g. 56 *
// 17 = 952 for output actions.
struct PartShape
{
    int blocks;
    int blockSize;
};

PartShape shapeOf(int part)
{
    static const std::map<int, PartShape> shapes = {
        {Bands, {2, 56}},          {PartialActions, {7, 64}}, {UserActions, {56, 64}},
        {OutputActions, {56, 17}}, {Periods, {1, 64}},        {PeriodMasks, {1, 56}},
    };
    // at() throws std::out_of_range for a part that is not in the map.
    return shapes.at(part);
}

// The block of parts 44 and 45 that holds timer `timer` of day `day`.
int blockOf(int day, int timer)
{
    // Days and timers count from 1, and each day takes eight blocks, one per timer slot, even on a
    // model with four timers: day 2, timer 3 gives 8 + 2 = 10, and day 7, timer 8 gives 55, the
    // last of 56 blocks.
    return (day - 1) * 8 + timer - 1;
}

QByteArray periodField(int period)
{
    // The timer field for exclusion period `period`; e.g. period 3 gives _DataEscusione3.
    return QStringLiteral("_DataEscusione%1").arg(period).toLatin1();
}

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Adds helpers for moving through the nested schedule tables: the current day selects the timer
// rows, and the current timer selects the action rows, so each helper sets the parents before it
// touches a child.
class TimerPartsTest : public CodecTest
{
protected:
    // Rows made current before every write and read; a part must hand them back unchanged, however
    // it moves through days, timers and periods.
    static constexpr int StartDay = 3;
    static constexpr int StartTimer = 2;
    static constexpr int StartPeriod = 4;

    Table& days() const { return dm.CDSet_Time_Day; }
    Table& timers() const { return dm.CDSet_Time_Timers; }

    void toTimer(int day, int timer)
    {
        days().setRecNo(day);
        timers().setRecNo(timer);
    }
    void setTimer(int day, int timer, const char* field, const QVariant& value)
    {
        days().setRecNo(day);
        setAt(timers(), timer, field, value);
    }
    QVariant timerValue(int day, int timer, const char* field)
    {
        days().setRecNo(day);
        return valueAt(timers(), timer, field);
    }
    // What timer `timer` of day `day` does to row `row` of `actions`, a table nested in the timers.
    void setAction(Table& actions, int day, int timer, int row, const QString& action)
    {
        toTimer(day, timer);
        setAt(actions, row, "_OnOff", action);
    }
    QString actionAt(Table& actions, int day, int timer, int row)
    {
        toTimer(day, timer);
        return valueAt(actions, row, "_OnOff").toString();
    }

    // The rows a part must leave current.
    void placeRows()
    {
        toTimer(StartDay, StartTimer);
        dm.CDSet_Time_Esclusione_Data.setRecNo(StartPeriod);
    }
    // A part that leaves one of these tables in edit state fails here too, as does one that moves
    // a current row.
    void expectRowsRestored()
    {
        EXPECT_EQ(days().recNo(), StartDay);
        EXPECT_EQ(timers().recNo(), StartTimer);
        EXPECT_EQ(dm.CDSet_Time_Esclusione_Data.recNo(), StartPeriod);
        for (const Table* table : {&days(), &timers(), &dm.CDSet_Time_Esclusione_Data,
                                   &dm.CDSet_Time_Uscite, &dm.CDSet_Kelvaro})
            EXPECT_FALSE(table->isEditing()) << table->name().toStdString();
    }

    // Writes every block of the part and returns them joined; for Bands that is 2 * 56 = 112
    // bytes.
    QByteArray image(int part)
    {
        placeRows();
        const QByteArray all = writtenPart(part, shapeOf(part).blocks);
        expectRowsRestored();
        return all;
    }
    // Reads back an image in the form image() produces, given the part's block size.
    void readImage(int part, const QByteArray& all)
    {
        placeRows();
        read(part, all, shapeOf(part).blockSize);
        expectRowsRestored();
    }
    // Queues the bytes as the panel's reply and then asks the codec for that one block; the
    // transfer must end Done for the read to count.
    void readBlock(int part, int block, const QByteArray& bytes)
    {
        placeRows();
        panel.queueReply(bytes);
        ASSERT_EQ(codec->TransferPart(part, block, 0), ExchangeResult::Done);
        expectRowsRestored();
    }
};

TEST_F(TimerPartsTest, ANewTarnInstallationWritesItsDefaults)
{
    // Four timers a day act on four partials and 32 users; nothing is assigned.
    const QByteArray fourPartials =
        filled({{4, '-'}, {4, 0}, {4, '-'}, {4, 0}, {4, '-'}, {4, 0}, {4, '-'}, {4, 0}, {32, 0}});
    // fourPartials is four timers of four '-' for the partials plus four zeros, then 32 zeros for
    // timer slots 5 to 8: 4 * 8 + 32 = 64. users is 32 '-' followed by 32 zeros.
    const QByteArray users = filled({{32, '-'}, {32, 0}});
    // blockOf(7, 4) is 51, the last timer a four-timer panel has; blockOf(1, 5) is 4, a slot it
    // lacks, so that block is all zeros.
    const struct
    {
        int part;
        int block;
        QByteArray bytes;
    } cases[] = {
        {Bands, 0, QByteArray(56, 0)},
        {Bands, 1, QByteArray(56, 0)}, // timers 5 to 8, which the panel does not have
        {PartialActions, 0, fourPartials},
        {PartialActions, 6, fourPartials},
        {UserActions, 0, users},
        {UserActions, blockOf(7, 4), users},
        {UserActions, blockOf(1, 5), QByteArray(64, 0)},
        {UserActions, blockOf(7, 8), QByteArray(64, 0)},
        {OutputActions, 0, QByteArray(17, '-')},
        {OutputActions, blockOf(7, 4), QByteArray(17, '-')},
        {OutputActions, blockOf(1, 5), QByteArray(17, 0)},
        {Periods, 0, QByteArray(64, 0)},
        {PeriodMasks, 0, QByteArray(56, 0)},
    };
    for (const auto& c : cases) {
        // The rows are placed again before each block, because every single write must return them
        // too.
        placeRows();
        EXPECT_EQ(written(c.part, c.block), c.bytes) << "part " << c.part << " block " << c.block;
        expectRowsRestored();
    }
}

// ---- part 42 -----------------------------------------------------------------------------------

TEST_F(TimerPartsTest, EachTimerOfEachDayHasItsHourAndMinuteBytes)
{
    const struct
    {
        int day;
        int timer;
        const char* time;
        // The bytes are ordered timer by timer, 14 bytes each (hour and minute for days 1 to 7):
        // day 2, timer 3 is at 2 * 14 + 2 = 30, and timers 5 to 8 begin again in the second block
        // at byte 56.
        int offset; // in the whole part
    } times[] = {
        {1, 1, "12:05", 0},
        {2, 3, "07:30", 2 * 14 + 2},
        {7, 4, "23:59", 3 * 14 + 12},
        // timers 5 to 8, which only the largest panel has
        {3, 5, "18:45", 56 + 4},
        {7, 8, "00:01", 56 + 3 * 14 + 12},
    };
    for (const ModelIndex model : {Tarn, Gorm}) {
        dm.AddDataSet(model);
        const int timers = model == Tarn ? 4 : 8;
        QByteArray expected(112, 0);
        for (const auto& t : times) {
            // Timers the model lacks are not set, and their expected bytes stay zero.
            if (t.timer > timers)
                continue;
            setTimer(t.day, t.timer, "_Ora", text(t.time));
            // Hour and minute are read at positions 1 and 4 of the text, so "12:05" gives the
            // bytes 12 and 5.
            expected[t.offset] = char(twoDigitNumber(text(t.time), 1));
            expected[t.offset + 1] = char(twoDigitNumber(text(t.time), 4));
        }
        const QByteArray written = image(Bands);
        EXPECT_EQ(written, expected) << "model " << model;

        // Starts from a fresh installation, so only the read can bring the times back.
        dm.AddDataSet(model);
        readImage(Bands, written);
        for (const auto& t : times) {
            if (t.timer <= timers) {
                EXPECT_EQ(timerValue(t.day, t.timer, "_Ora").toString(), text(t.time));
            }
        }
        // A timer that the written data never set reads back as midnight.
        EXPECT_EQ(timerValue(2, 2, "_Ora").toString(), QStringLiteral("00:00"));
    }
}

// Only the largest panel lets the field's rule bring a received time within range; a byte of 100
// or more still makes a time of five characters.
TEST_F(TimerPartsTest, AReceivedTimeOutOfRangeIsCorrectedOrKeptAsTheModelSays)
{
    // Every case sets 12:05 first, so a Tarn result of 12:05 means the received time was dropped
    // and the old one kept. Gorm limits the hour to 23 and the minute to 59 separately, so 200 and
    // 5 become 23:05, and 7 and 255 become 07:59.
    const struct
    {
        int hour;
        int minute;
        const char* tarn;
        const char* gorm;
    } cases[] = {
        {23, 59, "23:59", "23:59"}, {24, 0, "12:05", "23:00"},  {25, 70, "12:05", "23:59"},
        {200, 5, "12:05", "23:05"}, {7, 255, "12:05", "07:59"}, {255, 100, "12:05", "23:59"},
    };
    for (const ModelIndex model : {Tarn, Gorm}) {
        dm.AddDataSet(model);
        for (const auto& c : cases) {
            // Reset before each case, so a dropped value shows as 12:05 and not as the previous
            // case's result.
            setTimer(1, 1, "_Ora", QStringLiteral("12:05"));
            QByteArray block(56, 0);
            block[0] = char(c.hour);
            block[1] = char(c.minute);
            readBlock(Bands, 0, block);
            EXPECT_EQ(timerValue(1, 1, "_Ora").toString(), text(model == Tarn ? c.tarn : c.gorm))
                << "model " << model << ": " << c.hour << " " << c.minute;
        }
    }
}

TEST_F(TimerPartsTest, ATarnPanelIgnoresTheSecondBlockOfTimes)
{
    setTimer(4, 4, "_Ora", QStringLiteral("10:10"));
    // Block 1 holds timers 5 to 8, which a Tarn panel lacks, so bytes of 5 throughout change no
    // timer; only the 10:10 set before is kept, and every other timer stays at midnight.
    readBlock(Bands, 1, QByteArray(56, 5));
    for (int day = 1; day <= 7; ++day)
        for (int timer = 1; timer <= 4; ++timer)
            EXPECT_EQ(timerValue(day, timer, "_Ora").toString(),
                      day == 4 && timer == 4 ? QStringLiteral("10:10") : QStringLiteral("00:00"));
}

// ---- parts 43 to 45 ----------------------------------------------------------------------------

// The texts of what a timer does to a partial or an output.
const QString& Off()
{
    // Indexes 0, 1 and 2 of the output action texts are the off, on and not-assigned texts that
    // the partial and output tests compare against.
    return OutputTimerActions().at(0);
}
const QString& On()
{
    return OutputTimerActions().at(1);
}
const QString& NotAssigned()
{
    return OutputTimerActions().at(2);
}

TEST_F(TimerPartsTest, ActionsOnPartialsAreEightBytesPerTimerForEachDay)
{
    setAction(dm.CDSet_Time_Parziali, 1, 2, 3, On());
    setAction(dm.CDSet_Time_Parziali, 7, 4, 4, Off());
    // Neither an empty text nor a text that differs from the action texts is sent as '0' or '1':
    // both go out as '-'.
    setAction(dm.CDSet_Time_Parziali, 7, 4, 1, QString());
    setAction(dm.CDSet_Time_Parziali, 7, 4, 2, QStringLiteral("attiva")); // matched exactly
    QByteArray written = image(PartialActions);
    QByteArray expected(7 * 64, 0);
    // Each day is one 64-byte block, and each timer takes eight bytes of it, the first four for
    // the four partials: day 1, timer 2, partial 3 is byte 8 + 2, and day 7, timer 4, partial 4 is
    // byte 6 * 64 + 24 + 3.
    for (int block = 0; block < 7; ++block)
        for (int timer = 0; timer < 4; ++timer)
            expected.replace(block * 64 + timer * 8, 4, QByteArray(4, '-'));
    expected[8 + 2] = '1';
    expected[6 * 64 + 24 + 3] = '0';
    EXPECT_EQ(written, expected);

    // 'x' is no action byte, so partial 3 of day 1, timer 2 reads back as not assigned.
    written[8 + 2] = 'x';
    written[8 + 3] = '1';
    written[6 * 64 + 24 + 0] = '0';
    written[6 * 64 + 24 + 4] = '1'; // a fifth partial the model does not have
    readImage(PartialActions, written);
    EXPECT_EQ(actionAt(dm.CDSet_Time_Parziali, 1, 2, 3), NotAssigned());
    EXPECT_EQ(actionAt(dm.CDSet_Time_Parziali, 1, 2, 4), On());
    EXPECT_EQ(actionAt(dm.CDSet_Time_Parziali, 7, 4, 1), Off());
    EXPECT_EQ(actionAt(dm.CDSet_Time_Parziali, 7, 4, 2), NotAssigned());
    // The '0' written for this row is kept through the read, so it comes back as Off.
    EXPECT_EQ(actionAt(dm.CDSet_Time_Parziali, 7, 4, 4), Off());
}

TEST_F(TimerPartsTest, ActionsOnUsersAreABlockPerTimerOfEachDay)
{
    const QString enable = UserTimerActions().at(1);
    const QString disable = UserTimerActions().at(0);
    // This model has eight timers and 64 users per timer, so timer 5 exists here, in block 4.
    dm.AddDataSet(Gorm);
    setAction(dm.CDSet_Time_Utenti, 2, 3, 5, enable);
    setAction(dm.CDSet_Time_Utenti, 2, 3, 64, disable);
    setAction(dm.CDSet_Time_Utenti, 1, 5, 1, enable);
    placeRows();
    // One byte per user: user 5 is byte 4, and user 64 is the last byte of the block.
    EXPECT_EQ(written(UserActions, blockOf(2, 3)),
              filled({{4, '-'}, {1, '1'}, {58, '-'}, {1, '0'}}));
    EXPECT_EQ(written(UserActions, blockOf(1, 5)), filled({{1, '1'}, {63, '-'}}));
    expectRowsRestored();

    // The bytes '1', '0' and '?' read as enable, disable and the third user action text; day 6,
    // timer 7 was left alone and holds that third text.
    readBlock(UserActions, blockOf(6, 8), filled({{1, '1'}, {1, '0'}, {1, '?'}, {61, '1'}}));
    EXPECT_EQ(actionAt(dm.CDSet_Time_Utenti, 6, 8, 1), enable);
    EXPECT_EQ(actionAt(dm.CDSet_Time_Utenti, 6, 8, 2), disable);
    EXPECT_EQ(actionAt(dm.CDSet_Time_Utenti, 6, 8, 3), UserTimerActions().at(2));
    EXPECT_EQ(actionAt(dm.CDSet_Time_Utenti, 6, 8, 64), enable);
    EXPECT_EQ(actionAt(dm.CDSet_Time_Utenti, 6, 7, 1), UserTimerActions().at(2));
}

// A "MODEL GORM V2" installation with output expansion 2 on: outputs 1 to 5 and 9 to 11.
TEST_F(TimerPartsTest, ActionsOnOutputsArePlacedByTheOutputsNumbers)
{
    dm.AddDataSet(Gorm);
    setAt(dm.CDSet_ExpUscite, 2, "_Enable", true);
    toTimer(1, 6);
    ASSERT_EQ(dm.CDSet_Time_Uscite.recordCount(), 8);
    // With expansion 2 on, the eight rows are outputs 1 to 5 and 9 to 11, so row 7 is output 10.
    ASSERT_EQ(valueAt(dm.CDSet_Time_Uscite, 7, "_ID").toInt(), 10);
    setAction(dm.CDSet_Time_Uscite, 1, 6, 1, Off());
    setAction(dm.CDSet_Time_Uscite, 1, 6, 7, On());
    placeRows();
    // Each output's byte sits at its number minus one: row 1 (output 1) at byte 0, and row 7
    // (output 10) at byte 9.
    EXPECT_EQ(written(OutputActions, blockOf(1, 6)),
              filled({{1, '0'}, {8, '-'}, {1, '1'}, {7, '-'}}));
    expectRowsRestored();

    // The read also goes by number: outputs 9, 10 and 11 take bytes 8, 9 and 10, so the '0' at
    // byte 10 lands on row 8, and bytes 5 to 7 belong to no row.
    readBlock(OutputActions, blockOf(1, 6),
              filled({{1, 'x'}, {8, '1'}, {1, '1'}, {1, '0'}, {6, '1'}}));
    const QString expected[] = {NotAssigned(), On(), On(), On(), On(), On(), On(), Off()};
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(actionAt(dm.CDSet_Time_Uscite, 1, 6, row), expected[row - 1]) << row;
}

TEST_F(TimerPartsTest, AnOutputNumberWithoutASlotIsRefusedBeforeTheFirstFrame)
{
    toTimer(4, 2);
    // Output 18 would need an 18th byte, but a block holds 17.
    setAt(dm.CDSet_Time_Uscite, 5, "_ID", 18);
    placeRows();
    try {
        // The message leads from the outer table down to the failing field: day row, timer row,
        // output row, field.
        codec->checkBeforeWrite(OutputActions);
        FAIL() << "the part was not refused";
    } catch (const CodecError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Part 45 (Configuration: Timer Outputs Link part): "
                                 "CDSet_Time_Day, row 4: CDSet_Time_Timers, row 2: "
                                 "CDSet_Time_Uscite, row 5, field _ID: output 18 has no slot "
                                 "(outputs are 1 to 17)"));
    }
    EXPECT_TRUE(panel.requests.isEmpty());
    // The current rows are put back even though the check ended by throwing.
    expectRowsRestored();
}

// ---- part 46 -----------------------------------------------------------------------------------

TEST_F(TimerPartsTest, PeriodsAreFourBytesEachAndTheWarningTimeFollows)
{
    Table& periods = dm.CDSet_Time_Esclusione_Data;
    setAt(periods, 1, "_Data1", QStringLiteral("05/03"));
    setAt(periods, 1, "_Data2", QStringLiteral("20/12"));
    setAt(periods, 8, "_Data1", QStringLiteral("31/12"));
    setAt(periods, 8, "_Data2", QStringLiteral("01/01"));
    dm.CDSet_Kelvaro.edit();
    dm.CDSet_Kelvaro.fieldByName(u"_Timer_TempoPreavviso").setValue(7);
    // Each of the eight periods takes four bytes, day and month of _Data1 and then of _Data2:
    // period 8 starts at 7 * 4 = 28, and the warning time 7 follows at byte 32, with zeros up to
    // 64.
    const QByteArray expected =
        bytes({5, 3, 20, 12}) + QByteArray(24, 0) + bytes({31, 12, 1, 1, 7}) + QByteArray(31, 0);
    EXPECT_EQ(image(Periods), expected) << "a pending edit of the installation is posted first";

    // Period 2 receives day 150 and month 255, which come back as 31 and 12. Periods 3 to 8
    // receive ones, so period 8's second date reads 01/01. The warning byte is 200.
    const QByteArray received = bytes({5, 3, 20, 12, 150, 3, 9, 255}) + QByteArray(24, 1) +
                                bytes({200}) + QByteArray(31, 0);
    readImage(Periods, received);
    const char* const expectedDates[][2] = {{"05/03", "20/12"}, {"31/03", "09/12"}};
    for (int period = 1; period <= 2; ++period) {
        EXPECT_EQ(valueAt(periods, period, "_Data1").toString(),
                  text(expectedDates[period - 1][0]));
        EXPECT_EQ(valueAt(periods, period, "_Data2").toString(),
                  text(expectedDates[period - 1][1]));
    }
    EXPECT_EQ(valueAt(periods, 8, "_Data2").toString(), QStringLiteral("01/01"));
    EXPECT_EQ(dm.CDSet_Kelvaro.fieldByName(u"_Timer_TempoPreavviso").asInteger(), 200);
}

// ---- part 47 -----------------------------------------------------------------------------------

TEST_F(TimerPartsTest, EachTimerOfEachDayHasAByteOfExclusionPeriods)
{
    setTimer(5, 3, "_DataEscusione2", true);
    setTimer(5, 3, "_DataEscusione3", true);
    setTimer(1, 4, "_DataEscusione8", true);
    QByteArray expected(56, 0);
    // The masks go timer by timer like the times: day d, timer t is byte (t - 1) * 7 + (d - 1), so
    // day 5, timer 3 is byte 18. Period p is bit p - 1, so periods 2 and 3 give 0x06 and period 8
    // gives 0x80.
    expected[2 * 7 + 4] = 0x06;
    expected[3 * 7 + 0] = char(0x80);
    EXPECT_EQ(image(PeriodMasks), expected);

    QByteArray received(56, char(0xFF));
    // 0x81 marks periods 1 and 8 for day 1, timer 1; the 0xFF elsewhere marks all eight for every
    // other timer.
    received[0] = char(0x81);
    readImage(PeriodMasks, received);
    for (int period = 1; period <= 8; ++period) {
        EXPECT_EQ(timerValue(1, 1, periodField(period).constData()).toBool(),
                  period == 1 || period == 8);
        EXPECT_TRUE(timerValue(5, 3, periodField(period).constData()).toBool());
    }
}

// ---- every model -------------------------------------------------------------------------------

class TimerModelsTest : public TimerPartsTest
{
protected:
    void giveEveryRowItsOwnValues();
    QStringList scheduleValues();
};

// Gives every field of the schedule a value of its own from its place.
void TimerModelsTest::giveEveryRowItsOwnValues()
{
    // The values follow from each row's place, e.g. day 2, timer 3 gets hour (6 + 3) % 24 = 9 and
    // minute (14 + 33) % 60 = 47, so a value that moves to another row shows up in the comparison.
    for (int day = 1; day <= dm.CDSet_Time_Day.recordCount(); ++day) {
        dm.CDSet_Time_Day.setRecNo(day);
        for (int timer = 1; timer <= dm.CDSet_Time_Timers.recordCount(); ++timer) {
            setAt(dm.CDSet_Time_Timers, timer, "_Ora",
                  hourMinuteText((3 * day + timer) % 24, (7 * day + 11 * timer) % 60));
            for (int period = 1; period <= 8; ++period)
                setAt(dm.CDSet_Time_Timers, timer, periodField(period).constData(),
                      (day + timer + period) % 3 == 0);
            // The action tables follow the current timer, so the timer row is made current before
            // they are filled.
            dm.CDSet_Time_Timers.setRecNo(timer);
            const auto actions = [&](Table& rows, const QStringList& texts, int seed) {
                for (int row = 1; row <= rows.recordCount(); ++row)
                    setAt(rows, row, "_OnOff", texts.at((seed * row + day + timer) % 3));
            };
            actions(dm.CDSet_Time_Parziali, OutputTimerActions(), 1);
            actions(dm.CDSet_Time_Utenti, UserTimerActions(), 2);
            actions(dm.CDSet_Time_Uscite, OutputTimerActions(), 5);
        }
    }
    for (int period = 1; period <= dm.CDSet_Time_Esclusione_Data.recordCount(); ++period) {
        // Period p gets day 3p of month p and day 3p + 1 of month p + 4; period 8 gives 24/08 and
        // 25/12.
        setAt(dm.CDSet_Time_Esclusione_Data, period, "_Data1", dayMonthText(3 * period, period));
        setAt(dm.CDSet_Time_Esclusione_Data, period, "_Data2",
              dayMonthText(3 * period + 1, period + 4));
    }
    dm.CDSet_Kelvaro.edit();
    dm.CDSet_Kelvaro.fieldByName(u"_Timer_TempoPreavviso").setValue(45);
    // Posted here, so no edit is still pending when the parts are written.
    dm.CDSet_Kelvaro.post();
}

// Every field of the schedule, row by row, at every depth.
QStringList TimerModelsTest::scheduleValues()
{
    QStringList values;
    const auto rowValues = [&](Table& table, const QList<QByteArray>& fields) {
        for (int row = 1; row <= table.recordCount(); ++row)
            for (const QByteArray& field : fields)
                values << QStringLiteral("%1 %2 %3: %4")
                              .arg(table.name())
                              .arg(row)
                              .arg(QString::fromLatin1(field),
                                   valueAt(table, row, field.constData()).toString());
    };
    QList<QByteArray> timerFields = {"_Ora"};
    for (int period = 1; period <= 8; ++period)
        timerFields << periodField(period);
    // For each day, its timers are listed and then the action rows under each timer, so the list
    // follows the nesting.
    for (int day = 1; day <= dm.CDSet_Time_Day.recordCount(); ++day) {
        dm.CDSet_Time_Day.setRecNo(day);
        rowValues(dm.CDSet_Time_Timers, timerFields);
        for (int timer = 1; timer <= dm.CDSet_Time_Timers.recordCount(); ++timer) {
            dm.CDSet_Time_Timers.setRecNo(timer);
            for (Table* actions :
                 {&dm.CDSet_Time_Parziali, &dm.CDSet_Time_Utenti, &dm.CDSet_Time_Uscite})
                rowValues(*actions, {"_OnOff"});
        }
    }
    rowValues(dm.CDSet_Time_Esclusione_Data, {"_Data1", "_Data2"});
    values << dm.CDSet_Kelvaro.fieldByName(u"_Timer_TempoPreavviso").asString();
    return values;
}

// Written, read into a second installation of the same model and written again: every value
// arrives and the blocks are the same.
TEST_F(TimerModelsTest, EveryValueKeepsItsPlaceThroughWriteReadWrite)
{
    for (const ModelIndex model : {Tarn, Feld, Gorm}) {
        SCOPED_TRACE("model " + std::to_string(model));
        dm.AddDataSet(model);
        giveEveryRowItsOwnValues();
        const QStringList values = scheduleValues();
        std::map<int, QByteArray> images;
        for (const int part : AllParts)
            images[part] = image(part);

        dm.AddDataSet(model);
        // The fresh installation must differ from the filled one, or the read could pass without
        // setting anything.
        ASSERT_NE(scheduleValues(), values);
        for (const int part : AllParts)
            readImage(part, images[part]);
        EXPECT_EQ(scheduleValues(), values);
        // Writing again must give the same bytes, so nothing that was read is lost or moved.
        for (const int part : AllParts)
            EXPECT_EQ(image(part), images[part]) << "part " << part;
    }
}

// ---- values that cannot be sent ----------------------------------------------------------------

// The schedule's tables alone, without the data rules, holding texts only a damaged or foreign
// catalogue brings: a write refuses them before its first frame.
class ScheduleTablesTest : public ::testing::Test
{
protected:
    // Appends day rows 1 to 7, each followed by timer rows 1 to 8 at 00:00, and eight periods at
    // 00/00; the codec is given only the Bands and Periods layouts.
    ScheduleTablesTest()
        : tables({"CDSet_Kelvaro", "CDSet_Time_Day", "CDSet_Time_Timers",
                  "CDSet_Time_Esclusione_Data"},
                 12)
    {
        append(tables.table(u"CDSet_Kelvaro"), 1);
        for (int day = 1; day <= 7; ++day) {
            append(days(), day);
            for (int timer = 1; timer <= 8; ++timer)
                append(timers(), timer, {{"_Ora", QStringLiteral("00:00")}});
        }
        for (int period = 1; period <= 8; ++period)
            append(periods(), period,
                   {{"_Data1", QStringLiteral("00/00")}, {"_Data2", QStringLiteral("00/00")}});
        PartLayouts layouts;
        for (const int part : {Bands, Periods})
            layouts.add(part, *configurationPartLayouts().find(part));
        codec =
            std::make_unique<BlockCodec>(tables, panel, state, window, display, std::move(layouts));
        // The rows that each refusal must leave current; expectRefused compares against them.
        days().setRecNo(2);
        timers().setRecNo(7);
        periods().setRecNo(3);
    }

    static void append(Table& table, int id,
                       std::initializer_list<std::pair<const char*, QString>> texts = {})
    {
        // Appends, sets _ID and the given texts, then posts, so no row is left in edit.
        table.append();
        table.fieldByName(u"_ID").setValue(id);
        for (const auto& [field, value] : texts)
            table.fieldByName(QString::fromLatin1(field)).setValue(value);
        table.post();
    }

    Table& days() { return tables.table(u"CDSet_Time_Day"); }
    Table& timers() { return tables.table(u"CDSet_Time_Timers"); }
    Table& periods() { return tables.table(u"CDSet_Time_Esclusione_Data"); }

    void setText(Table& table, int row, const char* field, const QString& value)
    {
        // The current row is put back afterwards, so the test's chosen rows stay current.
        const int current = table.recNo();
        table.setRecNo(row);
        table.edit();
        table.fieldByName(QString::fromLatin1(field)).setValue(value);
        table.post();
        table.setRecNo(current);
    }

    // The write's check and each block refuse the part with `message`, sending nothing.
    void expectRefused(int part, const QString& message)
    {
        // The current rows are taken before the check, to show that the refusal puts them back.
        const int day = days().recNo();
        const int timer = timers().recNo();
        const int period = periods().recNo();
        try {
            codec->checkBeforeWrite(part);
            // ADD_FAILURE rather than FAIL, so the checks after the try still run.
            ADD_FAILURE() << "the check passed";
        } catch (const CodecError& error) {
            EXPECT_EQ(error.message(), message);
        }
        EXPECT_TRUE(panel.requests.isEmpty());
        EXPECT_EQ(days().recNo(), day);
        EXPECT_EQ(timers().recNo(), timer);
        EXPECT_EQ(periods().recNo(), period);
    }

    SomeTables tables;
    FakePanelExchange panel;
    LinkState state;
    RecordingLinkWindow window;
    RecordingStatusDisplay display;
    std::unique_ptr<BlockCodec> codec;
};

TEST_F(ScheduleTablesTest, ATimeWhoseDigitsAreNotDigitsIsRefused)
{
    // Each text has five characters, but a digit place holds a letter, a space or a minus sign.
    for (const char* time : {"1a:00", "07:3 ", "-1:00"}) {
        SCOPED_TRACE(time);
        days().setRecNo(6);
        // The bad time is placed on day 6, timer 5 while day 2, timer 7 are current; the message
        // must name the bad row, not the current one.
        setText(timers(), 5, "_Ora", text(time));
        days().setRecNo(2);
        timers().setRecNo(7);
        expectRefused(Bands, QStringLiteral("Part 42 (Configuration: Timer bands part): "
                                            "CDSet_Time_Day, row 6: CDSet_Time_Timers, row 5, "
                                            "field _Ora: '%1' is not a valid time or date")
                                 .arg(text(time)));
        // Reset, so the next case meets only its own bad time.
        days().setRecNo(6);
        setText(timers(), 5, "_Ora", QStringLiteral("00:00"));
        days().setRecNo(2);
    }
}

TEST_F(ScheduleTablesTest, ATimeOfAnotherLengthIsSentAsMidnight)
{
    for (const char* time : {"7:30", ""}) {
        setText(timers(), 1, "_Ora", text(time));
        EXPECT_NO_THROW(codec->checkBeforeWrite(Bands)) << time;
        EXPECT_EQ(codec->TransferPart(Bands, 0, 1), ExchangeResult::Done);
        // The first four bytes come out as zeros, as 00:00 would.
        EXPECT_EQ(panel.requests.last().data.left(4), bytes({0, 0, 0, 0})) << time;
    }
}

TEST_F(ScheduleTablesTest, ADateWhoseDigitsAreNotDigitsIsRefused)
{
    // A date is checked like a time and gets the same message for a letter in a digit place.
    setText(periods(), 5, "_Data2", QStringLiteral("12/x1"));
    expectRefused(Periods, QStringLiteral("Part 46 (Configuration: Timer Holiday part): "
                                          "CDSet_Time_Esclusione_Data, row 5, field _Data2: "
                                          "'12/x1' is not a valid time or date"));
}

} // namespace

} // namespace kvr::test
