/*
 * Turns the event log into semicolon-separated text and writes it to a file the user picks.
 * eventLogCsv builds a title line from the grid's column titles, then visits every row the log
 * lets through with its views held still and the current row restored afterwards.
 * ExportEventsToCsv asks for the file through the injected dialogs, opens it, writes the encoded
 * text and reports a failed open or write through the same dialogs.
 */
#include "event_log_export.h"

#include "dataset/field_value.h"
#include "dataset/table.h"
#include "kit/date_time_text.h"
#include "kit/plain_box.h"
#include "texts/main_window_texts.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QScopeGuard>
#include <QStringConverter>
#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace kvr {

namespace {

// The grid columns whose titles head the exported values, in the order of the values.
constexpr std::array kTitleColumns{1, 2, 3, 4, 6, 5};

// Matched by field name, not by position: exportedFieldIndexes keeps the table's field order, so
// the values follow the table's definition rather than this list.
constexpr std::array<QStringView, 6> kExportedFields{u"_ID",   u"_Categoria1", u"_IDEvento1",
                                                     u"_Arg1", u"_Reading1",   u"_DataOra1"};

// A separator, quote or line break inside a value would split it into several columns or
// lines; any other value is written as it stands.
QString csvCell(const QString& value)
{
    const bool needsQuotes = std::any_of(value.cbegin(), value.cend(), [](QChar c) {
        return c == u';' || c == u'"' || c == u'\r' || c == u'\n';
    });
    if (!needsQuotes)
        return value;
    QString quoted = value;
    // Each quote is doubled to stay inside the quoted value; for example a"b becomes "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

void appendLine(QString& text, const QStringList& values)
{
    // Every value, the last one included, is followed by a separator, so a line of six values
    // carries six semicolons before CR LF.
    for (const QString& value : values)
        text += csvCell(value) + u';';
    text += QStringLiteral("\r\n");
}

QStringList titleLine()
{
    // A grid without titles gives an empty map and a missing column an empty title, so the title
    // line always has one cell per entry of kTitleColumns.
    const QMap<int, QString> titles =
        mainWindowTexts().columnTitles.value(QStringLiteral("DBGrid1"));
    QStringList line;
    for (const int column : kTitleColumns)
        line << titles.value(column);
    return line;
}

// The exported fields in the table's field order.
std::vector<std::size_t> exportedFieldIndexes(const Table& log)
{
    std::vector<std::size_t> indexes;
    const auto& fields = log.def().fields;
    // A listed field the table lacks is left out, so its rows carry fewer values than the title
    // line has titles.
    for (std::size_t index = 0; index < fields.size(); ++index)
        if (std::ranges::find(kExportedFields, QStringView(fields[index].name)) !=
            kExportedFields.end())
            indexes.push_back(index);
    return indexes;
}

QString exportedText(const FieldDef& field, const QVariant& value)
{
    // Null date-times and every other type take FieldValue's text; only a set date-time gets the
    // locale's short date and long time without zone.
    if (field.type != FieldType::DateTime || value.isNull())
        return FieldValue::toString(field, value);
    return dateTimeText(value.toDateTime());
}

QString failureText(QStringView className, const QString& message)
{
    return className.toString() + QStringLiteral(" error raised, with message : ") + message;
}

QString chooseCsvFile(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(QDir::currentPath());
    dialog.setNameFilter(QStringLiteral("csv file (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // The export replaces the chosen file without asking, as it always has.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Cancelling gives an empty name, which ExportEventsToCsv takes as nothing to do.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void showFailure(QWidget* parent, const QString& message)
{
    showPlainBox(parent, mainWindowTexts().windowCaption, message);
}

} // namespace

QByteArray eventLogCsv(Table& log)
{
    QString text;
    appendLine(text, titleLine());

    const std::vector<std::size_t> fields = exportedFieldIndexes(log);
    {
        // The disabler keeps the log's views still while the cursor moves; the scope guard, made
        // after it, is destroyed before it, so the row is put back while the views are still held,
        // even if reading a value throws.
        const ControlsDisabler suspended(log);
        const int currentRecNo = log.recNo();
        const auto backToCurrent = qScopeGuard([&] { log.setRecNo(currentRecNo); });
        // first then next until eof visits only the rows the filter and range let through, in the
        // log's current order.
        for (log.first(); !log.eof(); log.next()) {
            QStringList values;
            for (const std::size_t field : fields)
                values << exportedText(log.def().fields[field], log.value(static_cast<int>(field)));
            appendLine(text, values);
        }
    }

    // Encoded in the system code page, not UTF-8.
    QStringEncoder toSystem(QStringConverter::System);
    return toSystem.encode(text);
}

CsvExportDialogs standardCsvExportDialogs()
{
    return {chooseCsvFile, showFailure};
}

void ExportEventsToCsv(QWidget* parent, Table& log, const CsvExportDialogs& dialogs)
{
    const QString fileName = dialogs.chooseFile(parent);
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    // Truncate empties an existing file, in keeping with the dialog that does not ask before
    // overwriting.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        dialogs.reportFailure(parent, failureText(u"EFCreateError", file.errorString()));
        return;
    }
    // The file is opened and emptied before the log is read, so the text is written in one call.
    const QByteArray csv = eventLogCsv(log);
    // A short write and a failed flush both count as failure; the message joins a class name with
    // Qt's error text.
    if (file.write(csv) != csv.size() || !file.flush())
        dialogs.reportFailure(parent, failureText(u"EWriteError", file.errorString()));
}

} // namespace kvr
