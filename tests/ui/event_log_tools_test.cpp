/*
 * Tests the event log's CSV export, the command that writes that export to a chosen file, and
 * filtering the log by the value of a selected cell. Each test starts from a new installation with
 * one data set added. It fills the log table through append, which inserts and posts one row per
 * LogRow. The CSV text is compared with a title line built from the main window's column titles,
 * followed by rows in date order; values holding a semicolon, a quote or a line break are quoted,
 * while commas, apostrophes and spaces are left bare. The export command is driven through
 * CsvExportDialogs callbacks, which count how often a file was asked for and keep each reported
 * message.
 */
#include "main/event_log_export.h"
#include "main/event_log_filter.h"

#include "support/new_installation_fixture.h"

#include "dataset/table_observer.h"
#include "texts/main_window_texts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kvr {
namespace {

// One log entry as the test writes it; append puts each member into its own field of the log
// table.
struct LogRow
{
    int id;
    QString category;
    QString event;
    QString object;
    QString reading;
    QDateTime when;
};

// Builds a moment in a fixed month, on day five unless another day is given; the export writes
// at(7, 8, 9) with the time 07:08:09 after the date.
QDateTime at(int hour, int minute, int second, int day = 5)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute, second));
}

// The titles line; the date column's title carries the date separator of the system.
QString titleLine()
{
    // The sixth title of the DBGrid1 grid is the date column's. EXPECT_TRUE rather than ASSERT
    // lets the function still return a line, so the caller's comparison shows the whole
    // difference.
    const QString dateTitle = mainWindowTexts().columnTitles.value(QStringLiteral("DBGrid1"))[5];
    EXPECT_TRUE(dateTitle.startsWith(u"DATA") && dateTitle.endsWith(u"ORA"))
        << dateTitle.toStdString();
    // Every line, this one included, ends with a semicolon before CR LF, and each expected row
    // below keeps that layout.
    return QStringLiteral("N°;TIPOLOGIA EVENTO;DESCRIZIONE EVENTO;OGGETTO;LETTO;") + dateTitle +
           QStringLiteral(";\r\n");
}

// The tests run in a UTF-8 locale, so UTF-8 is the system code page the file is written in.
QByteArray bytes(const QString& text)
{
    return text.toUtf8();
}

// Remembers which rows a view of the table was told to show as current.
struct CurrentRowWatcher : TableObserver
{
    // Every position passed to currentChanged, in order; the other notifications are ignored.
    std::vector<int> positions;
    void tableReset() override {}
    void rowInserted(int) override {}
    void rowRemoved(int) override {}
    void rowMoved(int, int) override {}
    void rowChanged(int) override {}
    void currentChanged(int position) override { positions.push_back(position); }
};

// SetUp adds the Tarn data set and leaves the log table empty, as EmptyLogExportsTheTitleLineOnly
// relies on.
class EventLogToolsTest : public test::NewInstallationTest
{
protected:
    void SetUp() override
    {
        NewInstallationTest::SetUp();
        dm.AddDataSet(test::Tarn);
    }

    Table& log() { return dm.CDSet_Log; }

    void append(const LogRow& row)
    {
        // Each call opens a new row and posts it, so the table is back in browse state between
        // appends.
        log().append();
        log().fieldByName(u"_ID").setValue(row.id);
        log().fieldByName(u"_Categoria1").setValue(row.category);
        log().fieldByName(u"_IDEvento1").setValue(row.event);
        log().fieldByName(u"_Arg1").setValue(row.object);
        log().fieldByName(u"_Reading1").setValue(row.reading);
        log().fieldByName(u"_DataOra1").setValue(row.when);
        log().post();
    }

    // Two rows of the same moment, texts that contain one another, and one in lower case.
    void appendFilterRows()
    {
        // Rows 1 and 3 share 07:00; "PREALLARME" contains "ALLARME"; "allarme" differs only by
        // case; "Porta cucina" contains "Porta"; "NON LETTO" contains "LETTO".
        append({1, "ALLARME", "INGRESSO APERTO", "Porta", "LETTO", at(7, 0, 0)});
        append({2, "PREALLARME", "INGRESSO APERTO", "Finestra", "NON LETTO", at(8, 0, 0)});
        append({3, "allarme", "BATTERIA BASSA", "Centrale", "LETTO", at(7, 0, 0)});
        append({4, "GUASTO", "PORTA APERTA", "Porta cucina", "NON LETTO", at(9, 0, 0)});
    }

    // An ASSERT inside a void helper ends only this helper, so the calling test goes on; the row
    // that is found becomes current.
    void select(int id) { ASSERT_TRUE(log().locate(u"_ID", id)) << "no row " << id; }

    std::vector<int> shownIds()
    {
        std::vector<int> ids;
        // Positions run from 1 to recordCount and valueAt reads by position, so only the rows that
        // the filter and range let through are counted, in the table's index order.
        for (int position = 1; position <= log().recordCount(); ++position)
            ids.push_back(test::valueAt(log(), position, "_ID").toInt());
        return ids;
    }

    std::vector<int> shownIdsSorted()
    {
        std::vector<int> ids = shownIds();
        // Sorting makes the checks independent of whatever index order the filter leaves.
        std::ranges::sort(ids);
        return ids;
    }

    // Each test gets its own temporary folder, which is removed when the fixture is destroyed.
    QTemporaryDir exportFolder;
    QString exportPath(const char* name) const
    {
        return QDir(exportFolder.path()).filePath(QString::fromLatin1(name));
    }
};

// ---- CSV text -------------------------------------------------------------------------------

TEST_F(EventLogToolsTest, EmptyLogExportsTheTitleLineOnly)
{
    // With no rows the export is exactly the title line and its line end.
    EXPECT_EQ(eventLogCsv(log()), bytes(titleLine()));
}

TEST_F(EventLogToolsTest, RowsFollowTheTitlesInDateOrderAndOnlyBreakingValuesAreQuoted)
{
    // The rows are appended out of order. By date they come as 07:08:09 on day 5, 09:00 on day 5,
    // then day 12, so the expected ids run 1, 3, 2.
    append({3, "ALLARME", "INGRESSO APERTO", "Porta; retro", "NON LETTO", at(9, 0, 0)});
    append({1, "GUASTO", "BATTERIA \"BASSA\"", "Centrale", "LETTO", at(7, 8, 9)});
    append({2, "SISTEMA", "ACCENSIONE", "Città", "LETTO", at(8, 0, 0, 12)});

    // The quotes in BATTERIA "BASSA" are doubled and the value is wrapped in quotes; the semicolon
    // in "Porta; retro" forces quotes; "Città" stays bare and is written as UTF-8.
    const QString expected =
        titleLine() +
        "1;GUASTO;\"BATTERIA \"\"BASSA\"\"\";Centrale;LETTO;5 Mar 2024 07:08:09;\r\n"
        "3;ALLARME;INGRESSO APERTO;\"Porta; retro\";NON LETTO;5 Mar 2024 09:00:00;\r\n"
        "2;SISTEMA;ACCENSIONE;Città;LETTO;12 Mar 2024 08:00:00;\r\n";
    EXPECT_EQ(QString::fromUtf8(eventLogCsv(log())).toStdString(), expected.toStdString());
}

TEST_F(EventLogToolsTest, ValueIsQuotedOnlyWhenItWouldBreakTheLine)
{
    struct Case
    {
        QString value;
        QString cell;
    };
    // A lone quote becomes four characters: an opening quote, the doubled quote and a closing
    // quote. An empty value leaves nothing between its two semicolons.
    const Case cases[] = {
        {"two\r\nlines", "\"two\r\nlines\""},
        {"line\nfeed", "\"line\nfeed\""},
        {"carriage\rreturn", "\"carriage\rreturn\""},
        {"\"", "\"\"\"\""},
        {"commas, 'apostrophes' and spaces ", "commas, 'apostrophes' and spaces "},
        {"", ""},
    };
    append({1, "CAT", "EV", "", "LETTO", at(7, 0, 0)});
    const QString rowEnd = QStringLiteral(";LETTO;5 Mar 2024 07:00:00;\r\n");
    for (const Case& c : cases) {
        // The same row is edited and posted for every case, so each export holds exactly one data
        // line.
        log().edit();
        log().fieldByName(u"_Arg1").setValue(c.value);
        log().post();
        EXPECT_EQ(QString::fromUtf8(eventLogCsv(log())).toStdString(),
                  (titleLine() + "1;CAT;EV;" + c.cell + rowEnd).toStdString())
            << c.value.toStdString();
    }
}

TEST_F(EventLogToolsTest, ExportKeepsTheCurrentRowAndTheViewsStill)
{
    appendFilterRows();
    // Row 2 is made current before the observer is attached, so only the notifications sent during
    // the export are recorded.
    log().setRecNo(2);
    CurrentRowWatcher watcher;
    log().addObserver(&watcher);

    eventLogCsv(log());

    log().removeObserver(&watcher);
    EXPECT_EQ(log().recNo(), 2);
    // The export must leave the table's controls enabled once it has finished walking the rows.
    EXPECT_FALSE(log().controlsDisabled());
    // The walk over the rows is not shown; at most the views are told the row they already show.
    for (const int position : watcher.positions)
        EXPECT_EQ(position, 1);
}

// ---- the export command ---------------------------------------------------------------------

struct ExportRun
{
    // Each message given to the report callback, in order.
    QStringList reports;
    // How many times the file choice was asked for.
    int choices = 0;

    // Builds the two callbacks: the first counts the request and returns chosenFile, and the
    // second keeps the message. Both capture this, so the ExportRun must outlive the export call.
    CsvExportDialogs dialogs(const QString& chosenFile)
    {
        return {[this, chosenFile](QWidget*) {
                    ++choices;
                    return chosenFile;
                },
                [this](QWidget*, const QString& message) { reports << message; }};
    }
};

TEST_F(EventLogToolsTest, CancelledChoiceWritesNothingAndSaysNothing)
{
    appendFilterRows();
    ExportRun run;
    // A null parent widget is passed; neither callback uses it. The cancel case hands back a null
    // QString as the chosen file.
    ExportEventsToCsv(nullptr, log(), run.dialogs(QString()));
    EXPECT_EQ(run.choices, 1);
    EXPECT_TRUE(run.reports.isEmpty());
    // An empty folder shows that no file was created, not even a partial one.
    EXPECT_TRUE(QDir(exportFolder.path()).isEmpty());
}

TEST_F(EventLogToolsTest, ChosenFileIsReplacedByTheExport)
{
    appendFilterRows();
    const QString path = exportPath("events.csv");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old content is far longer than the export, so leftover bytes would show if the file were
    // not truncated.
    old.write(QByteArray(10000, 'x'));
    old.close();

    ExportRun run;
    ExportEventsToCsv(nullptr, log(), run.dialogs(path));

    EXPECT_TRUE(run.reports.isEmpty()) << run.reports.join(u'\n').toStdString();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The file must match the CSV text byte for byte.
    EXPECT_EQ(written.readAll(), eventLogCsv(log()));
}

TEST_F(EventLogToolsTest, FailureIsReportedWithItsClassAndMessageAndTheLogStaysUsable)
{
    struct Case
    {
        const char* what;
        QString file;
        QString className;
        bool existsAfterwards;
    };
    // A path under a missing folder and the folder's own path both fail when the file is created.
    // /dev/full opens but fails on writing, and the device remains afterwards, as the folder does.
    const std::vector<Case> cases = {
        {"folder that does not exist", exportPath("missing/events.csv"), "EFCreateError", false},
        {"a folder", exportFolder.path(), "EFCreateError", true},
        {"a full device", "/dev/full", "EWriteError", true},
    };
    appendFilterRows();
    for (const Case& c : cases) {
        // Systems without /dev/full skip that case.
        if (c.file.startsWith(u"/dev/") && !QFile::exists(c.file))
            continue;
        // Row 3 is made current each round, so the check after the failure shows that the export
        // put the current row back.
        log().setRecNo(3);
        ExportRun run;
        ExportEventsToCsv(nullptr, log(), run.dialogs(c.file));

        ASSERT_EQ(run.reports.size(), 1) << c.what;
        // The report names the error class, then this fixed text, then the message, which must not
        // be empty.
        const QString prefix = c.className + " error raised, with message : ";
        EXPECT_TRUE(run.reports[0].startsWith(prefix))
            << c.what << ": " << run.reports[0].toStdString();
        EXPECT_GT(run.reports[0].size(), prefix.size()) << c.what << ": the message is missing";
        EXPECT_EQ(QFile::exists(c.file), c.existsAfterwards) << c.what;
        EXPECT_EQ(log().recNo(), 3) << c.what;
        EXPECT_FALSE(log().controlsDisabled()) << c.what;
    }
}

// ---- filter ---------------------------------------------------------------------------------

TEST_F(EventLogToolsTest, FilterBySelectedCellShowsTheMatchingRows)
{
    struct Case
    {
        const char* field;
        int selectedId;
        std::vector<int> shown;
        bool filtered;
    };
    // The date matches the exact moment, which rows 1 and 3 share. Text fields match any value
    // containing the selected one, with case counting, so ALLARME finds PREALLARME but not
    // allarme. LETTO lies inside NON LETTO, so row 1's reading shows every row, while row 2's
    // shows only rows 2 and 4. Filtering by _ID or by the event code changes nothing.
    const Case cases[] = {
        {"_DataOra1", 1, {1, 3}, true},
        {"_Categoria1", 1, {1, 2}, true}, // contained, letter case counting
        {"_IDEvento1", 1, {1, 2}, true},
        {"_Arg1", 1, {1, 4}, true},
        {"_Reading1", 1, {1, 2, 3, 4}, true},
        {"_Reading1", 2, {2, 4}, true},
        {"_ID", 1, {1, 2, 3, 4}, false},
        {"_IDEvento", 1, {1, 2, 3, 4}, false}, // the event's code, not one of its texts
    };
    appendFilterRows();
    for (const Case& c : cases) {
        // Each case starts unfiltered, so an earlier filter cannot narrow the rows.
        log().setFiltered(false);
        select(c.selectedId);
        filterEventLogBySelection(log(), log().fieldByName(QString::fromLatin1(c.field)));
        EXPECT_EQ(shownIdsSorted(), c.shown) << c.field << " of row " << c.selectedId;
        EXPECT_EQ(log().filtered(), c.filtered) << c.field << " of row " << c.selectedId;
    }
}

TEST_F(EventLogToolsTest, NewFilterReplacesTheLast)
{
    appendFilterRows();
    select(1);
    filterEventLogBySelection(log(), log().fieldByName(u"_Categoria1"));
    ASSERT_EQ(shownIdsSorted(), (std::vector<int>{1, 2}));
    select(2);
    filterEventLogBySelection(log(), log().fieldByName(u"_Reading1"));
    // Row 2's reading alone would give 2 and 4; an added category filter would leave only row 2,
    // so this shows the category filter was dropped and not combined.
    EXPECT_EQ(shownIdsSorted(), (std::vector<int>{2, 4}));
}

TEST_F(EventLogToolsTest, ExportAfterFilteringWritesOnlyTheShownRows)
{
    appendFilterRows();
    select(1);
    filterEventLogBySelection(log(), log().fieldByName(u"_Arg1"));
    // Splitting on CR LF leaves an empty piece after the last line end.
    const QStringList lines = QString::fromUtf8(eventLogCsv(log())).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4); // titles, two rows, nothing after the last line end
    EXPECT_TRUE(lines[1].startsWith(u"1;ALLARME;")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(u"4;GUASTO;")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].isEmpty());
}

TEST_F(EventLogToolsTest, ClearingShowsEveryRowByDateAndKeepsTheLastFilterSwitchedOff)
{
    appendFilterRows();
    // An _ID index and a range of 2 to 4 are set so that clearing must drop them as well; the
    // range already hides row 1.
    log().setIndexFieldNames(QStringLiteral("_ID"));
    log().setRange(2, 4);
    select(2);
    filterEventLogBySelection(log(), log().fieldByName(u"_Reading1"));
    // The unsorted ids show the order of the _ID index.
    ASSERT_EQ(shownIds(), (std::vector<int>{2, 4}));

    clearEventLogFilter(log());

    // Clearing sets the index back to the date field, which orders the rows by moment.
    EXPECT_EQ(log().indexFieldNames(), QStringLiteral("_DataOra1"));
    EXPECT_FALSE(log().hasRange());
    EXPECT_FALSE(log().filtered());
    EXPECT_EQ(shownIdsSorted(), (std::vector<int>{1, 2, 3, 4}));
    std::vector<QDateTime> order;
    for (int position = 1; position <= log().recordCount(); ++position)
        order.push_back(test::valueAt(log(), position, "_DataOra1").toDateTime());
    EXPECT_TRUE(std::ranges::is_sorted(order));

    // The last filter is kept: switching filtering back on shows the NON LETTO rows again.
    log().setFiltered(true);
    EXPECT_EQ(shownIdsSorted(), (std::vector<int>{2, 4}));
}

TEST_F(EventLogToolsTest, FilterMenuNeedsARowAndAnEventColumn)
{
    const Field& category = log().fieldByName(u"_Categoria1");
    // With no rows the menu is disabled, even for a column that can filter.
    EXPECT_FALSE(eventLogFilterMenu(log(), 2, &category).enabled) << "empty log";

    appendFilterRows();
    select(2);
    struct Case
    {
        int column;
        const Field* field;
        bool enabled;
        QString caption;
    };
    // Columns 0 and 1 cannot filter. Columns 2 and 4 give the fixed prefix followed by the
    // selected row 2's value. A null field disables the menu.
    const Case cases[] = {
        {0, &log().fieldByName(u"_Log_ColorRowDate"), false, ""},
        {1, &log().fieldByName(u"_ID"), false, ""},
        {2, &category, true, "FILTRA PER... PREALLARME"},
        {4, &log().fieldByName(u"_Arg1"), true, "FILTRA PER... Finestra"},
        {3, nullptr, false, ""},
    };
    for (const Case& c : cases) {
        const EventLogFilterMenu menu = eventLogFilterMenu(log(), c.column, c.field);
        EXPECT_EQ(menu.enabled, c.enabled) << "column " << c.column;
        if (c.enabled) {
            EXPECT_EQ(menu.caption, c.caption) << "column " << c.column;
        }
    }
}

} // namespace
} // namespace kvr
