// Date-times on screen and in the event-log export: the system's short date and long time, never
// a zone name. The tests run in the C locale, whose short date is "d MMM yyyy" and whose long
// time is "HH:mm:ss" followed by the zone.

#include "recording_main_window_dialogs.h"

#include "datamodule/data_module.h"
#include "dataset/data_source.h"
#include "engine/link_state.h"
#include "kit/date_time_cells.h"
#include "kit/date_time_text.h"
#include "main/main_window.h"
#include "support/new_installation_fixture.h"
#include "support/qstring_printer.h"

#include <QDateTime>
#include <QLabel>
#include <QRegularExpression>
#include <QTableView>

#include <gtest/gtest.h>

namespace kvr {
namespace {

const QDate Day(2024, 3, 5);
const QTime Time(8, 30, 15);
const QString Shown = QStringLiteral("5 Mar 2024 08:30:15");

// The same wall-clock time made in each way a date-time can be made.
QList<QDateTime> stampsInEveryZone()
{
    return {QDateTime(Day, Time), QDateTime(Day, Time, Qt::UTC),
            QDateTime(Day, Time, Qt::OffsetFromUTC, 3600)};
}

TEST(DateTimeText, ShowsTheShortDateAndTheLongTimeWithoutAZone)
{
    for (const QDateTime& stamp : stampsInEveryZone()) {
        EXPECT_EQ(dateTimeText(stamp), Shown) << stamp.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(timeText(stamp.time()), QStringLiteral("08:30:15"));
    }
}

using DateTimeDisplay = test::NewInstallationTest;

TEST_F(DateTimeDisplay, EventGridShowsTheSameTextWhateverTheStoredZone)
{
    dm.SetPanelLimits(10);
    dm.AddDataSet(1);
    LinkState link;
    test::RecordingMainWindowDialogs dialogs;
    TForm6 window(link, MainWindowCommands{}, dialogs);
    DataSource& log = dm.dataSource(u"DataSource_Log");
    window.setEventLogSource(log);
    auto& grid = *window.findChild<QTableView*>(QStringLiteral("DBGrid1"));
    auto* cells = qobject_cast<DateTimeCells*>(grid.itemDelegate());
    ASSERT_NE(cells, nullptr);

    for (const QDateTime& stamp : stampsInEveryZone()) {
        dm.CDSet_Log.append();
        dm.CDSet_Log.fieldByName(u"_DataOra1").setValue(stamp);
        dm.CDSet_Log.post();
    }
    const int column = log.columnOfField(QStringLiteral("_DataOra1"));
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
        QStyleOptionViewItem drawn;
        cells->initStyleOption(&drawn, grid.model()->index(row, column));
        EXPECT_EQ(drawn.text, Shown) << row;
    }
}

TEST_F(DateTimeDisplay, ClockShowsTheLongTimeWithoutAZone)
{
    LinkState link;
    test::RecordingMainWindowDialogs dialogs;
    TForm6 window(link, MainWindowCommands{}, dialogs);
    window.Timer2Timer();
    const QString shown = window.findChild<QLabel*>(QStringLiteral("Label2"))->text();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(shown).hasMatch())
        << shown.toStdString();
}

} // namespace
} // namespace kvr
