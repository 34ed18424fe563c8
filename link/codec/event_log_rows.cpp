#include "event_log_rows.h"

#include "event_argument_names.h"
#include "event_log_texts.h"

#include "datamodule/configuration_tables.h"
#include "dataset/field_value.h"
#include "dataset/table_rows.h"
#include "protocol/panel_frame.h"

#include <QDateTime>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace kvr {

namespace {

constexpr int HighestEventId = 109;

struct EventRecord
{
    int eventId;
    int argument;
    int hour;
    int minute;
    int day;
    int month;
    int year; // since 2000
    int second;
    int category;
    bool notRead;

    static EventRecord at(const QByteArray& records, int position)
    {
        const auto byte = [&](int offset) {
            return int{byteAt(records, position * EventRecordLayout::Size + offset)};
        };
        return {byte(0), byte(1), byte(2), byte(3),        byte(4),
                byte(5), byte(6), byte(7), byte(8) & 0x7F, (byte(8) & 0x80) != 0};
    }

    bool endsLog() const { return eventId == 0 || eventId > HighestEventId; }

    // Midnight is dated one second later, so that a record at 00:00:00 still shows its time.
    // None when the bytes form no date and time, as in an empty record.
    std::optional<QDateTime> dateTime() const
    {
        const int shownSecond = hour == 0 && minute == 0 && second == 0 ? 1 : second;
        const QDate date(2000 + year, month, day);
        const QTime time(hour, minute, shownSecond);
        if (!date.isValid() || !time.isValid())
            return std::nullopt;
        return FieldValue::zonelessDateTime(date, time);
    }
};

void deleteInstallationRows(Table& log)
{
    log.cancelRange();
    log.setFiltered(false);
    deleteAllRows(log);
}

void setInt(Table& log, const char16_t* field, int value)
{
    log.fieldByName(field).setAsInteger(value);
}

void setText(Table& log, const char16_t* field, const QString& value)
{
    log.fieldByName(field).setAsString(value);
}

void setRecordFields(ConfigurationTables& tables, Table& log, int position,
                     const EventRecord& record)
{
    setInt(log, u"_ID", position);
    setInt(log, u"_IDEvento", record.eventId);
    setInt(log, u"_Arg", record.argument);
    setInt(log, u"_Ora", record.hour);
    setInt(log, u"_Min", record.minute);
    setInt(log, u"_Giorno", record.day);
    setInt(log, u"_Mese", record.month);
    setInt(log, u"_Anno", record.year);
    setInt(log, u"_Sec", record.second);
    log.fieldByName(u"_Reading").setAsBoolean(record.notRead);
    const int category = record.endsLog() ? 0 : record.category;
    setInt(log, u"_Categoria", category);
    if (record.endsLog()) {
        setText(log, u"_IDEvento1", endOfEventsText());
        setText(log, u"_Arg1", endOfEventsText());
    } else {
        setText(log, u"_IDEvento1", eventDescription(record.eventId));
        setText(log, u"_Arg1", eventArgumentName(tables, record.eventId, record.argument));
    }
    setText(log, u"_Reading1", readingText(record.notRead));
    setText(log, u"_Categoria1", categoryText(category));
}

} // namespace

EventLogDecoding decodeEventLog(ConfigurationTables& tables, const QByteArray& records)
{
    Table& log = tables.table(u"CDSet_Log");
    Field& dayColour = log.fieldByName(u"_Log_ColorRowDate");
    deleteInstallationRows(log);

    // Rows of one day share a shade; the shade changes whenever the day does.
    bool shade = false;
    int lastDay = 0;
    EventLogDecoding decoding;
    const int count = std::min<int>(EventRecordLayout::MaxCount,
                                    static_cast<int>(records.size()) / EventRecordLayout::Size);
    for (int position = 0; position < count; ++position) {
        const EventRecord record = EventRecord::at(records, position);
        log.append();
        setRecordFields(tables, log, position, record);
        const std::optional<QDateTime> when = record.dateTime();
        if (!when && record.endsLog()) {
            // The first end record without a date ends the log; a log without any other row
            // still shows its end.
            if (position > 0)
                log.cancel();
            else
                log.post();
            break;
        }
        if (!when) {
            // The event itself matters more than its date: a record with its clock bytes
            // damaged keeps the day and time it came with, without a date of its own or a day
            // to shade it by.
            dayColour.setAsBoolean(false);
            ++decoding.undated;
            log.post();
            continue;
        }
        log.fieldByName(u"_DataOra1").setValue(*when);
        if (record.day != lastDay)
            shade = !shade;
        lastDay = record.day;
        dayColour.setAsBoolean(shade);
        log.post();
    }
    log.checkBrowseMode();
    log.first();
    decoding.rows = log.recordCount();
    return decoding;
}

} // namespace kvr
