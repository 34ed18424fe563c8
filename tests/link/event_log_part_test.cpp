/*
 * Covers reading the event log as part 50. A read arrives as 63-byte blocks of seven 9-byte
 * records. The fixture queues one fake panel reply per block, sets state.BlockIndex and calls
 * TransferPart, stopping once the codec sets BlockIndex to 142. Rows are only decoded into
 * CDSet_Log when the log ends, so the tests look at rows by their _ID position to check fields,
 * texts, dates, day shades, end rows and notices. They also check that a failed or short block
 * keeps the previous log and that every touched table is left usable.
 */
#include "codec_fixture.h"

#include "support/time_zone.h"
#include "texts/shared_texts.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace kvr::test {

namespace {

const QString EndOfEvents = QStringLiteral("----------- FINE EVENTI ----------");
// The category text's field holds 30 characters.
const QString EndOfEventsCategory = EndOfEvents.left(30);

// One log record. The defaults are event 5, undated-free at 10:00:00 on day 1 of month 1 of year
// 24, with flags 3.
struct Event
{
    int id = 5;
    int argument = 0;
    int hour = 10;
    int minute = 0;
    int day = 1;
    int month = 1;
    int year = 24;
    int second = 0;
    int flags = 3;

    // Nine bytes, one per value, in the order the panel sends them. Seven records make one 63-byte
    // block.
    QByteArray bytes() const
    {
        const int values[] = {id, argument, hour, minute, day, month, year, second, flags};
        QByteArray record;
        for (const int value : values)
            record.append(static_cast<char>(value));
        return record;
    }
};

// `count` events a minute apart, so that the table's order by date is the log's order.
QList<Event> eventsInARow(int count)
{
    QList<Event> events;
    for (int i = 0; i < count; ++i) {
        Event event;
        // Event i lies i minutes after midnight of day 1: i = 61 gives 01:01:30. The day would
        // only wrap after 28 days of minutes.
        event.day = 1 + i / (24 * 60) % 28;
        event.hour = i / 60 % 24;
        event.minute = i % 60;
        event.second = 30;
        events.append(event);
    }
    return events;
}

class EventLogTest : public CodecTest
{
protected:
    // Serves the log as the panel would, block after block, each a whole block, and reads it as
    // the engine does. Returns the number of blocks read.
    int readLog(const QList<Event>& events)
    {
        QByteArray log;
        for (const Event& event : events)
            log += event.bytes();
        panel.requests.clear();
        for (int block = 0; block <= 142; ++block) {
            // The last block is padded with zeros, so after the last event come records with id 0.
            // Two of those in one block end the log.
            panel.queueReply(log.mid(block * 63, 63).leftJustified(63, '\0'));
            // The block number is set before each transfer. The codec moves it to 142 when it
            // meets the end, which is how the loop knows to stop.
            state.BlockIndex = block;
            EXPECT_EQ(codec->TransferPart(50, block, 0), ExchangeResult::Done);
            if (state.BlockIndex == 142)
                return block + 1;
        }
        ADD_FAILURE() << "the log never ended";
        // 143 is what a log that never ended would have used: blocks 0 to 142.
        return 143;
    }

    // The log row of record `position`.
    QVariant logValue(int position, const char* field) const
    {
        // Rows are found by _ID, the 0-based position of the record in the log, not by their place
        // in the table.
        for (int row = 1; row <= dm.CDSet_Log.recordCount(); ++row)
            if (valueAt(dm.CDSet_Log, row, "_ID").toInt() == position)
                return valueAt(dm.CDSet_Log, row, field);
        ADD_FAILURE() << "no log row for record " << position;
        return QVariant();
    }

    QString logText(int position, const char* field) const
    {
        return logValue(position, field).toString();
    }

    // Edits and posts one field of one row, so the names the log arguments point to are set.
    void setRow(Table& table, int row, const char16_t* field, const QString& value)
    {
        table.setRecNo(row);
        table.edit();
        table.fieldByName(field).setAsString(value);
        table.post();
    }
};

TEST_F(EventLogTest, ABlockIsAskedForByItsNumberInTheData)
{
    // Seven records fill exactly one 63-byte block.
    panel.queueReply(Event().bytes().repeated(7));
    EXPECT_EQ(codec->TransferPart(50, 5, 0), ExchangeResult::Done);
    ASSERT_EQ(panel.requests.size(), 1);
    EXPECT_EQ(panel.requests[0].part, 50);
    // The frame always asks for block 0 of part 50. The block wanted, 5, travels as the single
    // data byte.
    EXPECT_EQ(panel.requests[0].block, 0);
    EXPECT_EQ(panel.requests[0].data, QByteArray(1, '\x05'));
    EXPECT_FALSE(panel.requests[0].write);
}

TEST_F(EventLogTest, TheLogEndsAtTheFirstBlockWithTwoEmptyRecords)
{
    // Ten events put 7 records in block 0 and 3 in block 1. The zero padding after them ends the
    // log in block 1, so 2 blocks are read and the second request carries 1.
    EXPECT_EQ(readLog(eventsInARow(10)), 2);
    EXPECT_EQ(state.BlockIndex, 142);
    EXPECT_EQ(panel.requests[1].data, QByteArray(1, '\x01'));
    EXPECT_EQ(dm.CDSet_Log.recordCount(), 10);
    // After decoding, the cursor is on the first row and no edit is left open.
    EXPECT_EQ(dm.CDSet_Log.recNo(), 1);
    EXPECT_FALSE(dm.CDSet_Log.isEditing());
}

TEST_F(EventLogTest, OneEmptyRecordInABlockDoesNotEndTheLog)
{
    QList<Event> events = eventsInARow(14);
    // A single record with id 0 among the seven does not end the log, so BlockIndex stays at 0.
    events[3].id = 0;
    state.BlockIndex = 0;
    panel.queueReply([&] {
        QByteArray block;
        for (int i = 0; i < 7; ++i)
            block += events[i].bytes();
        return block;
    }());
    EXPECT_EQ(codec->TransferPart(50, 0, 0), ExchangeResult::Done);
    EXPECT_EQ(state.BlockIndex, 0);
    EXPECT_EQ(dm.CDSet_Log.recordCount(), 0) << "nothing is decoded before the end";
}

TEST_F(EventLogTest, AnEmptyLogLeavesOneUndatedEndRow)
{
    // A log of three is read first, so the empty read must also remove those rows.
    readLog(eventsInARow(3));
    // A block of zeros ends the log at once. The log becomes one end row at position 0, with no
    // date and category 0.
    EXPECT_EQ(readLog({}), 1);
    ASSERT_EQ(dm.CDSet_Log.recordCount(), 1);
    EXPECT_EQ(logText(0, "_IDEvento1"), EndOfEvents);
    EXPECT_EQ(logText(0, "_Arg1"), EndOfEvents);
    EXPECT_EQ(logText(0, "_Categoria1"), EndOfEventsCategory);
    EXPECT_EQ(logValue(0, "_Categoria").toInt(), 0);
    EXPECT_TRUE(logValue(0, "_DataOra1").isNull());
}

TEST_F(EventLogTest, RecordsBecomeRowsWithEveryField)
{
    QList<Event> events(4);
    // Flags 0x83: the low bits give category 3, and bit 0x80 marks the event as unread. Year 24
    // dates it in 2024.
    events[0] = {.id = 4,
                 .argument = 9,
                 .hour = 13,
                 .minute = 14,
                 .day = 28,
                 .month = 2,
                 .year = 24,
                 .second = 15,
                 .flags = 0x83};
    events[1] = {
        .id = 4, .hour = 0, .minute = 0, .day = 29, .month = 2, .second = 0, .flags = 0x02};
    // Event 120 lies beyond the known events, so it becomes an end row even though its flags give
    // category 2. Its 0x80 bit still marks it unread.
    events[2] = {.id = 120, .day = 1, .month = 3, .flags = 0x82};
    // Flags 5 name no known category.
    events[3] = {.id = 7, .day = 2, .month = 3, .flags = 0x05};
    readLog(events);
    ASSERT_EQ(dm.CDSet_Log.recordCount(), 4);

    EXPECT_EQ(logValue(0, "_IDEvento").toInt(), 4);
    EXPECT_EQ(logValue(0, "_Arg").toInt(), 9);
    EXPECT_EQ(logValue(0, "_Anno").toInt(), 24);
    EXPECT_EQ(logValue(0, "_Sec").toInt(), 15);
    EXPECT_EQ(logValue(0, "_Categoria").toInt(), 3);
    EXPECT_EQ(logText(0, "_Categoria1"), QStringLiteral("ANOMALIE"));
    EXPECT_TRUE(logValue(0, "_Reading").toBool());
    EXPECT_EQ(logText(0, "_Reading1"), QStringLiteral("NON LETTO"));
    EXPECT_EQ(logText(0, "_IDEvento1"), EventLogDescriptions().at(4));
    EXPECT_EQ(logText(0, "_Arg1"), QStringLiteral("---"));
    EXPECT_EQ(logValue(0, "_DataOra1").toDateTime(),
              QDateTime(QDate(2024, 2, 28), QTime(13, 14, 15)));

    // Midnight is dated a second later; the second itself stays as received.
    EXPECT_EQ(logValue(1, "_DataOra1").toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(0, 0, 1)));
    EXPECT_EQ(logValue(1, "_Sec").toInt(), 0);
    EXPECT_EQ(logText(1, "_Reading1"), QStringLiteral("---"));
    EXPECT_EQ(logText(1, "_Categoria1"), QStringLiteral("ALLARMI"));

    // An id beyond the known events is an end record, whatever its category.
    EXPECT_EQ(logValue(2, "_Categoria").toInt(), 0);
    EXPECT_EQ(logText(2, "_Categoria1"), EndOfEventsCategory);
    EXPECT_EQ(logText(2, "_IDEvento1"), EndOfEvents);
    EXPECT_EQ(logText(2, "_Arg1"), EndOfEvents);
    EXPECT_EQ(logText(2, "_Reading1"), QStringLiteral("NON LETTO"));

    EXPECT_EQ(logText(3, "_Categoria1"), QStringLiteral("CATEGORIA SCONOSCIUTA"));
}

TEST_F(EventLogTest, TheArgumentNamesTheEventsObject)
{
    setRow(dm.CDSet_Parziali, 1, u"_Nome", QStringLiteral("Casa"));
    setRow(dm.CDSet_Parziali, 1, u"_Msg1", QStringLiteral("P1"));
    setRow(dm.CDSet_Phone, 2, u"_Nome", QStringLiteral("Mario"));
    setRow(dm.CDSet_Uscite, 1, u"_Nome", QStringLiteral("Sirena"));
    setRow(dm.CDSet_Utenti, 2, u"_Nome", QStringLiteral("Anna"));
    const QString phone = valueAt(dm.CDSet_Phone, 2, "_Tel").toString();
    // An output's name is followed by its four messages in brackets.
    const auto output = [&](int row) {
        const auto msg = [&](const char* field) {
            return valueAt(dm.CDSet_Uscite, row, field).toString();
        };
        return valueAt(dm.CDSet_Uscite, row, "_Nome").toString() + " (" + msg("_Msg1") + " " +
               msg("_Msg2") + " " + msg("_Msg3") + " " + msg("_Msg4") + ")";
    };

    const struct
    {
        int id;
        int argument;
        QString name;
    } cases[] = {
        {1, 0, QStringLiteral("Casa (P1)")}, // partials are numbered from 0
        {3, 0, QString()},                   // other objects from 1
        {59, 2, QStringLiteral("Mario ") + phone},
        {53, 1, output(1)},
        {109, 1, output(1)},
        {9, 2, QStringLiteral("Anna")},
        {9, 200, QString()},
        {5, 3, QStringLiteral("---")},
    };
    QList<Event> events;
    for (const auto& c : cases) {
        // Each event is a minute after the one before, so the rows' order by date keeps the order
        // of the cases.
        Event event = eventsInARow(events.size() + 1).last();
        event.id = c.id;
        event.argument = c.argument;
        events.append(event);
    }
    readLog(events);
    for (int i = 0; i < events.size(); ++i)
        EXPECT_EQ(logText(i, "_Arg1"), cases[i].name) << cases[i].id << " " << cases[i].argument;
    EXPECT_EQ(dm.CDSet_Utenti.recNo(), 2) << "the last row named stays current";
}

TEST_F(EventLogTest, AnEventWithoutADescriptionIsNamedByItsNumber)
{
    QList<Event> events = eventsInARow(2);
    events[0].id = 109;
    events[1].id = 108;
    readLog(events);
    // 109 has no description, so it is named by its number. It is still the event whose argument
    // names an output in the test above.
    EXPECT_EQ(logText(0, "_IDEvento1"), QStringLiteral("EVENTO SCONOSCIUTO (109)"));
    EXPECT_EQ(logText(1, "_IDEvento1"), EventLogDescriptions().at(108));
}

// The panel's clock has no zone: events in the hour that Italian clocks skip or repeat keep their
// date and time, and the log goes on after them.
TEST_F(EventLogTest, EventsInTheHoursClocksSkipOrRepeatKeepTheirDate)
{
    // Sets the process time zone to Rome for this test. The first event falls in the hour that is
    // skipped there and the second in the hour that is repeated.
    const ScopedTimeZone rome("Europe/Rome");
    QList<Event> events(3);
    events[0] = {.hour = 2, .minute = 30, .day = 31, .month = 3, .year = 24};
    events[1] = {.hour = 2, .minute = 30, .day = 27, .month = 10, .year = 24};
    events[2] = {.hour = 9, .day = 28, .month = 10, .year = 24};
    readLog(events);
    ASSERT_EQ(dm.CDSet_Log.recordCount(), 3);
    const QDate dates[] = {QDate(2024, 3, 31), QDate(2024, 10, 27), QDate(2024, 10, 28)};
    const QTime times[] = {QTime(2, 30), QTime(2, 30), QTime(9, 0, 0)};
    for (int i = 0; i < 3; ++i) {
        const QDateTime when = logValue(i, "_DataOra1").toDateTime();
        EXPECT_TRUE(when.isValid()) << i;
        EXPECT_EQ(when.date(), dates[i]) << i;
        EXPECT_EQ(when.time(), times[i]) << i;
    }
}

TEST_F(EventLogTest, TheDayShadeChangesWithEveryChangeOfDay)
{
    // Day and month pairs. The shade starts on and flips each time the day changes from the row
    // before: on, on, off, on, on, off.
    const int days[][2] = {{1, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 1}, {1, 2}};
    QList<Event> events;
    for (const auto& [day, month] : days)
        events.append({.day = day, .month = month});
    readLog(events);
    const bool shades[] = {true, true, false, true, true, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(logValue(i, "_Log_ColorRowDate").toBool(), shades[i]) << i;
}

TEST_F(EventLogTest, AFullLogIsReadInAllItsBlocks)
{
    // 143 blocks of seven hold exactly 1001 records, so no empty record ever comes. The read stops
    // at block 142 because it is the last.
    EXPECT_EQ(readLog(eventsInARow(1001)), 143);
    EXPECT_EQ(dm.CDSet_Log.recordCount(), 1001);
    EXPECT_EQ(panel.requests.last().data, QByteArray(1, static_cast<char>(142)));
}

TEST_F(EventLogTest, AShorterLogReplacesALongerOneWithoutItsLeftovers)
{
    readLog(eventsInARow(14));
    ASSERT_EQ(dm.CDSet_Log.recordCount(), 14);

    // Dated end records let the decoding run on past the block that ended the read.
    QList<Event> shorter = eventsInARow(7);
    // Two id-0 records close block 0. The read stops after 1 block, and the 7 rows replace all 14
    // of the earlier log.
    shorter[5].id = 0;
    shorter[6].id = 0;
    EXPECT_EQ(readLog(shorter), 1);
    EXPECT_EQ(dm.CDSet_Log.recordCount(), 7);
    EXPECT_EQ(logText(6, "_IDEvento1"), EndOfEvents);
}

TEST_F(EventLogTest, AFailedBlockKeepsThePreviousLog)
{
    readLog(eventsInARow(3));
    // The failed reply leaves BlockIndex at 0 and the three rows of the earlier log in place.
    panel.queueFailure(ExchangeResult::NoValidReply);
    state.BlockIndex = 0;
    EXPECT_EQ(codec->TransferPart(50, 0, 0), ExchangeResult::NoValidReply);
    EXPECT_EQ(state.BlockIndex, 0);
    EXPECT_EQ(dm.CDSet_Log.recordCount(), 3);
}

// An event whose date bytes form no date is no end of the log: it is kept without a date, the
// events after it are read, and the read leaves a notice of how many such events it kept.
TEST_F(EventLogTest, AnEventWithoutAValidDateIsKeptWithoutOneAndTheLogGoesOn)
{
    QList<Event> events = eventsInARow(10);
    // 30 February and hour 24 are no dates. Each of these rows keeps its event and its raw day but
    // gets no date and no shade.
    events[3].day = 30;
    events[3].month = 2;
    events[7].hour = 24;
    EXPECT_EQ(readLog(events), 2);
    ASSERT_EQ(dm.CDSet_Log.recordCount(), 10);
    for (const int position : {3, 7}) {
        EXPECT_TRUE(logValue(position, "_DataOra1").isNull()) << position;
        EXPECT_EQ(logValue(position, "_IDEvento").toInt(), 5) << position;
        EXPECT_FALSE(logValue(position, "_Log_ColorRowDate").toBool()) << position;
    }
    EXPECT_EQ(logValue(3, "_Giorno").toInt(), 30);
    EXPECT_TRUE(logValue(9, "_DataOra1").toDateTime().isValid());
    // The undated row 3 does not interrupt the shade. Row 4 carries on from rows 0 to 2, which
    // share one day.
    EXPECT_TRUE(logValue(4, "_Log_ColorRowDate").toBool()) << "the shade goes on from row 2";
    // The notice counts the undated rows against all rows read: 2 of 10.
    EXPECT_EQ(codec->takeNotices(),
              QStringList({QStringLiteral("Part 50 (Log Events Part): CDSet_Log: 2 of the 10 "
                                          "rows read are events without a valid date, kept "
                                          "without one")}));

    readLog(eventsInARow(3));
    EXPECT_TRUE(codec->takeNotices().isEmpty()) << "a sound log leaves no notice";
}

// Only undated events before the end: they are the log, and the end row goes as after any row.
TEST_F(EventLogTest, UndatedEventsAloneMakeTheLogWithoutAnEndRow)
{
    QList<Event> events = eventsInARow(2);
    events[0].month = 0;
    events[1].month = 13;
    readLog(events);
    ASSERT_EQ(dm.CDSet_Log.recordCount(), 2);
    EXPECT_NE(logText(0, "_IDEvento1"), EndOfEvents);
    EXPECT_NE(logText(1, "_IDEvento1"), EndOfEvents);
}

// A reply too short for a block holds no records, not empty ones that would end the log.
TEST_F(EventLogTest, AReplyShorterThanABlockIsNoValidReplyAndKeepsThePreviousLog)
{
    readLog(eventsInARow(3));
    QByteArray shortBlock;
    for (const Event& event : eventsInARow(4))
        shortBlock += event.bytes();
    panel.queueReply(shortBlock);
    state.BlockIndex = 0;
    EXPECT_EQ(codec->TransferPart(50, 0, 0), ExchangeResult::NoValidReply);
    EXPECT_EQ(state.BlockIndex, 0);
    EXPECT_EQ(dm.CDSet_Log.recordCount(), 3);
}

TEST_F(EventLogTest, TheTablesAreUsableAgainAfterARead)
{
    // An edit is left open on the phone table before the read.
    dm.CDSet_Phone.edit();
    dm.CDSet_Phone.fieldByName(u"_Nome").setAsString(QStringLiteral("pending"));
    readLog(eventsInARow(2));
    for (Table* table :
         {&dm.CDSet_Log, &dm.CDSet_Parziali, &dm.CDSet_Utenti, &dm.CDSet_Ingressi, &dm.CDSet_Uscite,
          &dm.CDSet_Tastiere, &dm.CDSet_Prese, &dm.CDSet_DeviceRadio, &dm.CDSet_ExpIngressi,
          &dm.CDSet_ExpUscite, &dm.CDSet_ExpRadio, &dm.CDSet_Phone}) {
        // Each table the decoding touches is left neither in edit nor with its controls disabled.
        EXPECT_FALSE(table->isEditing()) << table->name().toStdString();
        EXPECT_FALSE(table->controlsDisabled()) << table->name().toStdString();
    }
    // The pending name that was being edited survives the read.
    EXPECT_EQ(valueAt(dm.CDSet_Phone, 1, "_Nome").toString(), QStringLiteral("pending"));
}

} // namespace

} // namespace kvr::test
