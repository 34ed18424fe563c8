// The event log as a user gets it: read from the simulated panel through the whole link, shown
// on the EVENTI page and exported from there to a CSV file.

#include "recording_main_window_dialogs.h"
#include "support/link_rig.h"
#include "support/qstring_printer.h"

#include "engine/main_window_names.h"
#include "engine/transfer_scripts.h"
#include "grid/grid_fields.h"
#include "main/main_window.h"

#include "dataset/data_source.h"
#include "texts/main_window_texts.h"
#include "texts/shared_texts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kvr {
namespace {

using test::LinkRig;

const QString Success = QStringLiteral("message: Operazione conclusa con successo");
const QString EndOfEvents = QStringLiteral("----------- FINE EVENTI ----------");

struct Record
{
    int id;
    int argument;
    int day; // of December 2026
    int hour;
    int minute;
    int second;
    int categoryAndFlag;

    QByteArray bytes() const
    {
        const int values[] = {id, argument, hour, minute, day, 12, 26, second, categoryAndFlag};
        QByteArray record;
        for (const int value : values)
            record.append(static_cast<char>(value));
        return record;
    }
};

// The whole log the panel holds: the records, then empty ones to its end.
QByteArray panelLog(const QList<Record>& records)
{
    QByteArray log;
    for (const Record& record : records)
        log += record.bytes();
    return log + QByteArray(1001 * 9 - log.size(), '\0');
}

QString description(int id)
{
    return EventLogDescriptions().at(id);
}

// The export's file is the one the user names in the save dialog.
struct ExportingDialogs : test::RecordingMainWindowDialogs
{
    QString file;
    CsvExportDialogs csvExport() override
    {
        return {[this](QWidget*) { return file; },
                [this](QWidget*, const QString& message) { errors << message; }};
    }
};

class EventLogReadExportTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitLanguage(); }

    void SetUp() override
    {
        setRow(rig.dm.CDSet_Parziali, 1, u"_Nome", QStringLiteral("Casa"));
        setRow(rig.dm.CDSet_Parziali, 1, u"_Msg1", QStringLiteral("P1"));
        setRow(rig.dm.CDSet_Utenti, 2, u"_Nome", QStringLiteral("Anna; Bruno"));
        window.setEventLogSource(rig.dm.dataSource(u"DataSource_Log"));
        window.showPages(rig.dm);
        dialogs.file = QDir(exportFolder.path()).filePath(QStringLiteral("eventi.csv"));
    }

    static void setRow(Table& table, int row, QStringView field, const QString& value)
    {
        table.setRecNo(row);
        table.edit();
        table.fieldByName(field).setAsString(value);
        table.post();
    }

    // Reads the panel's log with the EVENTI page's own command, as the user does.
    void readFromThePanel(const QList<Record>& records)
    {
        rig.panel.setBlockSize(50, 63);
        rig.panel.setPartImage(50, panelLog(records));
        rig.engine.StartTransfer(SectionEventLog, 0);
        rig.tick(5000);
        ASSERT_FALSE(rig.engine.Timer1().isActive());
        ASSERT_EQ(rig.dialogs.boxes, QStringList{Success});
    }

    QString exported()
    {
        window.action(MainAction::ExportEvents)->trigger();
        EXPECT_EQ(dialogs.errors, QStringList{});
        QFile file(dialogs.file);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << dialogs.file.toStdString();
        // The tests run in a UTF-8 locale: that is the system code page the file is in.
        return QString::fromUtf8(file.readAll());
    }

    static QString titleLine()
    {
        return QStringLiteral("N°;TIPOLOGIA EVENTO;DESCRIZIONE EVENTO;OGGETTO;LETTO;") +
               mainWindowTexts().columnTitles.value(QStringLiteral("DBGrid1")).value(5) +
               QStringLiteral(";\r\n");
    }

    QTableView& DBGrid1() { return window.components().get<QTableView>(u"DBGrid1"); }

    QString shown(int row, QStringView field)
    {
        const int column = gridDataSource(DBGrid1())->columnOfField(field);
        return DBGrid1().model()->index(row - 1, column).data().toString();
    }

    LinkRig rig; // the largest model
    ExportingDialogs dialogs;
    TForm6 window{rig.state, {}, dialogs};
    QTemporaryDir exportFolder;
};

TEST_F(EventLogReadExportTest, TheLogReadFromThePanelIsExportedLineByLineUnderTheTitles)
{
    readFromThePanel({
        {1, 0, 1, 8, 0, 0, 0x01},    // arming of the first partial, read
        {9, 2, 1, 9, 15, 30, 0x84},  // a user identified, not read yet
        {3, 250, 2, 0, 0, 0, 0x82},  // an alarm at midnight from an input the panel lacks
        {5, 0, 2, 10, 0, 0, 0x03},   // a fault without an object
        {37, 1, 2, 11, 5, 9, 0x7F},  // a category no one knows
    });

    EXPECT_EQ(exported().toStdString(),
              (titleLine() +
               "0;INSERIMENTO / DISINSERIMENTO;" + description(1) +
               ";Casa (P1);---;1 Dec 2026 08:00:00;\r\n"
               "1;IDENTIFICAZIONE;" + description(9) +
               ";\"Anna; Bruno\";NON LETTO;1 Dec 2026 09:15:30;\r\n"
               "2;ALLARMI;" + description(3) + ";;NON LETTO;2 Dec 2026 00:00:01;\r\n"
               "3;ANOMALIE;" + description(5) + ";---;---;2 Dec 2026 10:00:00;\r\n"
               "4;CATEGORIA SCONOSCIUTA;" + description(37) +
               ";---;---;2 Dec 2026 11:05:09;\r\n")
                  .toStdString());

    // The grid shows the same rows, with the events not read yet marked.
    ASSERT_EQ(DBGrid1().model()->rowCount(), 5);
    const QString reading[] = {"---", "NON LETTO", "NON LETTO", "---", "---"};
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(shown(row, u"_Reading1"), reading[row - 1]) << "row " << row;
    EXPECT_EQ(shown(2, u"_Arg1"), QStringLiteral("Anna; Bruno"));
}

TEST_F(EventLogReadExportTest, AnEmptyLogExportsItsEndRowWithoutADate)
{
    readFromThePanel({});

    EXPECT_EQ(exported().toStdString(),
              (titleLine() + "0;" + EndOfEvents.left(30) + ";" + EndOfEvents + ";" +
               EndOfEvents + ";---;;\r\n")
                  .toStdString());
}

TEST_F(EventLogReadExportTest, ALaterReadReplacesTheExportedRows)
{
    readFromThePanel({{1, 0, 1, 8, 0, 0, 0x01}, {2, 0, 1, 9, 0, 0, 0x01}});
    ASSERT_EQ(exported().count(QStringLiteral("\r\n")), 3);
    rig.dialogs.boxes.clear();

    readFromThePanel({{3, 1, 3, 7, 0, 0, 0x02}});

    const QStringList lines = exported().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("0;ALLARMI;"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(";3 Dec 2026 07:00:00;")))
        << lines[1].toStdString();
}

} // namespace
} // namespace kvr
