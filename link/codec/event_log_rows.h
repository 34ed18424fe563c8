#pragma once

#include <QByteArray>

namespace kvr {

class ConfigurationTables;

// The panel's event log as it travels: up to 1001 records of 9 bytes.
namespace EventRecordLayout {
constexpr int Size = 9;
constexpr int MaxCount = 1001;
} // namespace EventRecordLayout

// Replaces the current installation's event-log rows with the records in `records` (whole
// records only), up to the first one without a valid date, and makes the first row current.
void decodeEventLog(ConfigurationTables& tables, const QByteArray& records);

} // namespace kvr
