#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

namespace kvr {

class Table;

// The event log as its CSV file holds it: the titles of the event-log grid's columns, then one
// line per row that the log's filter and range let through, in the log's current order. Every
// value is followed by ";", every line ends with CR LF, and the text is in the system code
// page. A value holding ";", a double quote or a line break is put in double quotes, so that it
// stays one column. The log's views stay still while its rows are visited, and the row that was
// current is current again afterwards.
QByteArray eventLogCsv(Table& log);

// What the export asks of the user; tests put their own in place of the dialogs.
struct CsvExportDialogs
{
    // The file to write, or an empty name when the user cancelled.
    std::function<QString(QWidget* parent)> chooseFile;
    // Tells the user why the file could not be written.
    std::function<void(QWidget* parent, const QString& message)> reportFailure;
};

// The save dialog and the message box.
CsvExportDialogs standardCsvExportDialogs();

// Asks for a file and writes the event log to it as CSV, replacing what the file held.
void ExportEventsToCsv(QWidget* parent, Table& log,
                       const CsvExportDialogs& dialogs = standardCsvExportDialogs());

} // namespace kvr
