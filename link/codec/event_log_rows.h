#pragma once

#include <QByteArray>

namespace kvr {

class ConfigurationTables;

// The panel's event log as it travels: up to 1001 records of 9 bytes.
namespace EventRecordLayout {
constexpr int Size = 9;
constexpr int MaxCount = 1001;
} // namespace EventRecordLayout

struct EventLogDecoding
{
    int rows = 0;    // the log's rows
    int undated = 0; // of which events whose bytes form no date and time
};

// Replaces the current installation's event-log rows with the records in `records` (whole
// records only) and makes the first row current. The log ends at the first end record without a
// valid date; an event without one is kept without a date, so that no event goes unseen.
EventLogDecoding decodeEventLog(ConfigurationTables& tables, const QByteArray& records);

} // namespace kvr
