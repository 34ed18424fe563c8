/*
 * Tests the event log page of the main window in three parts: how its grid paints cells, how a
 * click on an event opens that event's object, and how clicks on column titles sort the rows. The
 * fixture gives the window the log's data source, opens the installation and shows DBGrid1. Each
 * test then adds rows to CDSet_Log through addEvents and reads the results back from the grid, the
 * tab bar, the window's actions and the tables' current rows. Grid rows are numbered from 1 and
 * follow the order in which the events were added.
 */
#include "page_window_fixture.h"

#include "engine/main_window_names.h"
#include "grid/drawn_cell.h"
#include "pages/event_log_page.h"
#include "pages/page_numbers.h"

#include "dataset/table.h"

#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTabBar>

#include <gtest/gtest.h>

namespace kvr {
namespace {

using test::valueAt;

// One row to add to the log. The defaults give event 5 of category 1 on a shaded day with no
// description, and the brace lists in the tests give the fields in declaration order: id,
// argument, category, shaded, description.
struct Event
{
    int id = 5;
    int argument = 0;
    int category = 1;
    // Stored in _Log_ColorRowDate. The painting tests expect true to give EventLogPage::ShadedDay
    // behind the row and false to give PlainDay.
    bool shaded = true;
    QString description;
};

class EventLogPageTest : public test::PageWindowTest
{
protected:
    void SetUp() override
    {
        PageWindowTest::SetUp();
        window.setEventLogSource(dm.dataSource(u"DataSource_Log"));
        open(test::Gorm, 12);
        // DBGrid1 is shown so that clicks and visual rectangles fall on real cell geometry.
        showWidget(DBGrid1());
    }

    QTableView& DBGrid1() { return grid(u"DBGrid1"); }
    QTabWidget& pages() { return component<QTabWidget>(u"PageControl"); }
    QAction& action(int number) { return *window.action(number); }
    EventLogPage& page() { return *window.findChild<EventLogPage*>(); }

    // The events as rows of the log, a minute apart and in the order given.
    void addEvents(const QList<Event>& events)
    {
        Table& log = dm.CDSet_Log;
        for (const Event& event : events) {
            // The record count before appending serves as both the row's _ID and its offset in
            // minutes. On an empty log the first event gets ID 0 at 08:00 and the third gets ID 2
            // at 08:02.
            const int position = log.recordCount();
            log.append();
            log.fieldByName(u"_ID").setValue(position);
            log.fieldByName(u"_IDEvento").setValue(event.id);
            log.fieldByName(u"_Arg").setValue(event.argument);
            log.fieldByName(u"_Categoria").setValue(event.category);
            log.fieldByName(u"_IDEvento1").setValue(event.description);
            log.fieldByName(u"_Log_ColorRowDate").setValue(event.shaded);
            log.fieldByName(u"_DataOra1")
                .setValue(QDateTime(QDate(2026, 12, 1), QTime(8, 0).addSecs(60 * position)));
            log.post();
        }
    }

    // The pages whose tabs stand out.
    QList<int> highlightedTabs()
    {
        // A tab counts as highlighted only when its text colour equals the palette's Highlight
        // colour.
        const QTabBar& tabs = *pages().tabBar();
        const QColor highlight = tabs.palette().color(QPalette::Highlight);
        QList<int> highlighted;
        for (int tab = 0; tab < tabs.count(); ++tab)
            if (tabs.tabTextColor(tab) == highlight)
                highlighted << tab;
        return highlighted;
    }

    // The user is on the event log: the transfers are off.
    void backOnTheLog()
    {
        // processEvents lets the page change take effect before the caller checks the command
        // states.
        pages().setCurrentIndex(TForm6::EventsPage);
        QApplication::processEvents();
    }

    // The log's cell as the grid paints it, on a picture of its own.
    QImage painted(int row, QStringView field)
    {
        // The blue fill means any pixel the delegate leaves unpainted shows as blue, not as one of
        // the colours under test.
        QImage image(QSize(40, 20), QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.initFrom(&DBGrid1());
        // initFrom takes the grid's palette and font, and the cell's rectangle is the whole
        // picture, so the delegate paints over all of it.
        option.rect = image.rect();
        DBGrid1().itemDelegate()->paint(&painter, option, cellOf(DBGrid1(), row, field));
        return image;
    }

    static QColor middleOf(const QImage& image)
    {
        // On the 40×20 picture the centre is (19, 9), which samples the background away from the
        // cell's edges.
        return image.pixelColor(image.rect().center());
    }
};

// ---- painting --------------------------------------------------------------------------------

TEST_F(EventLogPageTest, TheStripTakesTheColourOfTheEventsKind)
{
    const QColor lime(0, 255, 0), yellow(255, 255, 0), red(255, 43, 43), ochre(179, 146, 77);
    const QColor none = EventLogPage::ShadedDay; // the row's day shade shows through
    const struct
    {
        int category;
        int id;
        QColor strip;
    } cases[] = {
        {1, 1, lime},    {1, 2, lime},    {1, 3, none},     {1, 36, yellow}, {1, 39, none},
        {1, 40, yellow}, {1, 45, yellow}, {1, 46, none},    {1, 58, yellow}, {2, 3, red},
        {2, 99, red},    {3, 0, ochre},   {3, 107, ochre},  {74, 5, ochre},  {4, 8, ochre},
        {4, 39, ochre},  {4, 56, ochre},  {4, 35, yellow},  {4, 57, yellow}, {4, 36, none},
        {0, 1, none},    {5, 1, none},    {73, 1, none},
    };
    // Row n holds cases[n-1], and every row is on a shaded day, so a case with no strip reads as
    // ShadedDay.
    QList<Event> events;
    for (const auto& c : cases)
        events.append({c.id, 0, c.category, true, {}});
    addEvents(events);
    // The current cell sits on _ID, away from every _ColorEvent cell, so no strip under test is
    // painted with the current-cell colours.
    DBGrid1().setCurrentIndex(cellOf(DBGrid1(), 1, u"_ID"));

    for (int row = 1; row <= int(std::size(cases)); ++row) {
        const auto& c = cases[row - 1];
        EXPECT_EQ(middleOf(painted(row, u"_ColorEvent")), c.strip)
            << "category " << c.category << ", id " << c.id;
    }
}

TEST_F(EventLogPageTest, RowsOfADayShareAShadeAndTheCurrentCellKeepsTheSelectionColours)
{
    // The four events differ only in the shaded flag. Only the third is false, so only it is
    // expected in PlainDay.
    addEvents({{3, 1, 1, true, {}}, {3, 1, 1, true, {}}, {3, 1, 1, false, {}},
               {3, 1, 1, true, {}}});
    DBGrid1().setCurrentIndex(cellOf(DBGrid1(), 1, u"_ID"));
    const QColor shades[] = {EventLogPage::ShadedDay, EventLogPage::ShadedDay,
                             EventLogPage::PlainDay, EventLogPage::ShadedDay};
    for (int row = 1; row <= 4; ++row)
        for (const QStringView field : {u"_Arg1", u"_Reading1", u"_ColorEvent"})
            EXPECT_EQ(middleOf(painted(row, field)), shades[row - 1])
                << "row " << row << ", " << field.toString().toStdString();

    // With row 3's _Arg1 as the current cell, only that cell leaves the day shade; _Reading1 on
    // the same row stays PlainDay.
    DBGrid1().setCurrentIndex(cellOf(DBGrid1(), 3, u"_Arg1"));
    const QColor current = middleOf(painted(3, u"_Arg1"));
    EXPECT_NE(current, EventLogPage::PlainDay);
    EXPECT_NE(current, EventLogPage::ShadedDay);
    EXPECT_EQ(middleOf(painted(3, u"_Reading1")), EventLogPage::PlainDay)
        << "only the current cell, not its row";
}

TEST_F(EventLogPageTest, EveryCellButTheCurrentOneIsBoldWithItsOwnTextColour)
{
    addEvents({{3, 1, 2, true, QStringLiteral("ALLARME")}});
    const QModelIndex description = cellOf(DBGrid1(), 1, u"_IDEvento1");
    DBGrid1().setCurrentIndex(cellOf(DBGrid1(), 1, u"_ID"));
    // Runs the page's draw handler directly on a 1×1 picture and returns whether it made the font
    // bold. Along the way it checks that the handler leaves the text for the grid to draw and
    // keeps the palette's text colour.
    const auto drawn = [&](const QModelIndex& index) {
        QImage image(QSize(1, 1), QImage::Format_ARGB32);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.initFrom(&DBGrid1());
        const QColor text = option.palette.color(QPalette::Text);
        DrawnCell cell{painter, option, DBGrid1(), index, nullptr, 0, 1};
        page().DBGrid1DrawColumnCell(cell);
        EXPECT_FALSE(cell.drawn) << "the grid writes the text";
        EXPECT_EQ(option.palette.color(QPalette::Text), text);
        return option.font.bold();
    };
    EXPECT_TRUE(drawn(description));
    DBGrid1().setCurrentIndex(description);
    EXPECT_FALSE(drawn(description));
}

// ---- following an event to its object ------------------------------------------------------

TEST_F(EventLogPageTest, AClickShowsTheEventsObjectOnItsPage)
{
    const int partials = dm.CDSet_Parziali.recordCount();
    const int inputs = dm.CDSet_Ingressi.recordCount();
    const int users = dm.CDSet_Utenti.recordCount();
    const int devices = dm.CDSet_DeviceRadio.recordCount();
    // Every table needs at least 4 rows, because cases move tables to row 4 and the reset puts
    // them on row 2.
    ASSERT_GE(std::min({partials, inputs, users, devices}), 4);
    constexpr int Untouched = 2; // where each table stands before the click
    const QString none;
    // Out-of-range arguments leave every table on Untouched. Partials are numbered from 0, so an
    // argument equal to partials is out of range. Inputs are numbered from 1, so 0 and inputs + 1
    // are out of range, while 4 goes to row 4.
    const struct
    {
        int id;
        int argument;
        int page; // -1: no page
        QString table;
        int row;
    } cases[] = {
        {1, 0, Page::Programs, "CDSet_Parziali", 1}, // partials are numbered from 0
        {36, 2, Page::Programs, "CDSet_Parziali", 3},
        {2, partials - 1, Page::Programs, "CDSet_Parziali", partials},
        {2, partials, Page::Programs, "CDSet_Parziali", Untouched},
        {3, 4, Page::Inputs, "CDSet_Ingressi", 4},
        {35, inputs, Page::Inputs, "CDSet_Ingressi", inputs},
        {3, 0, Page::Inputs, "CDSet_Ingressi", Untouched},
        {24, inputs + 1, Page::Inputs, "CDSet_Ingressi", Untouched},
        {9, 1, Page::Users, "CDSet_Utenti", 1},
        {38, users + 1, Page::Users, "CDSet_Utenti", Untouched},
        {48, 3, Page::Wireless, "CDSet_DeviceRadio", 3},
        {51, 0, Page::Wireless, "CDSet_DeviceRadio", Untouched},
        {50, devices + 1, Page::Wireless, "CDSet_DeviceRadio", Untouched},
        {13, 1, Page::Parameters, none, 0},
        {23, 1, Page::Parameters, none, 0},
        {15, 1, Page::Peripherals, none, 0},
        {47, 1, Page::Peripherals, none, 0},
        {4, 1, -1, none, 0},
        {53, 1, -1, none, 0},
        {108, 1, -1, none, 0},
    };
    QList<Event> events;
    for (const auto& c : cases)
        events.append({c.id, c.argument, 1, true, {}});
    addEvents(events);
    // With SelectEvents checked, a click on an event follows it to its object.
    action(MainAction::SelectEvents).setChecked(true);

    for (int row = 1; row <= int(std::size(cases)); ++row) {
        const auto& c = cases[row - 1];
        SCOPED_TRACE(testing::Message() << "event " << c.id << ", argument " << c.argument);
        for (const char16_t* table :
             {u"CDSet_Parziali", u"CDSet_Ingressi", u"CDSet_Utenti", u"CDSet_DeviceRadio"})
            dm.table(table).setRecNo(Untouched);
        backOnTheLog();
        // On the log ReceiveAll starts disabled, so its state after the click shows whether the
        // commands followed a new page.
        ASSERT_FALSE(action(MainAction::ReceiveAll).isEnabled());

        click(DBGrid1(), row, u"_IDEvento1");

        // A page of -1 means the log stays current and no tab is highlighted. Otherwise only the
        // target page's tab is highlighted.
        EXPECT_EQ(pages().currentIndex(), c.page < 0 ? int(TForm6::EventsPage) : c.page);
        EXPECT_EQ(highlightedTabs(), c.page < 0 ? QList<int>{} : QList<int>{c.page});
        for (const char16_t* table :
             {u"CDSet_Parziali", u"CDSet_Ingressi", u"CDSet_Utenti", u"CDSet_DeviceRadio"})
            EXPECT_EQ(dm.table(table).recNo(), QStringView(table) == c.table ? c.row : Untouched)
                << QString::fromUtf16(table).toStdString();
        EXPECT_EQ(action(MainAction::ReceiveAll).isEnabled(), c.page >= 0)
            << "the commands follow the page shown";
    }
}

TEST_F(EventLogPageTest, TheObjectsRowComesIntoView)
{
    QTableView& inputs = grid(u"DBGrid10");
    // The inputs grid is shown so that it has a viewport in which the target row can be measured.
    showWidget(inputs);
    const int last = dm.CDSet_Ingressi.recordCount();
    addEvents({{3, last, 2, true, {}}});
    dm.CDSet_Ingressi.setRecNo(1);
    backOnTheLog();
    action(MainAction::SelectEvents).setChecked(true);

    // A click on the object's cell (_Arg1) follows the event, as a click on the description does.
    click(DBGrid1(), 1, u"_Arg1");
    // Lets pending events run before the row's position is measured.
    QApplication::processEvents();

    ASSERT_EQ(pages().currentIndex(), Page::Inputs);
    ASSERT_EQ(dm.CDSet_Ingressi.recNo(), last);
    const QRect shown = inputs.visualRect(cellOf(inputs, last, u"_Nome"));
    // The row counts as in view when the centre of its _Nome cell lies inside the viewport.
    EXPECT_TRUE(inputs.viewport()->rect().contains(shown.center()))
        << "row " << last << " at " << shown.y() << " of " << inputs.viewport()->height();
}

TEST_F(EventLogPageTest, WithoutSelectionOrDuringATransferAClickChangesNothing)
{
    const struct
    {
        const char* what;
        bool selecting;
        bool transferring;
    } cases[] = {{"selection off", false, false}, {"transfer running", true, true}};
    // The first event points at input 5. The second, event 4, opens no page even when selection is
    // on.
    addEvents({{3, 5, 2, true, {}}, {4, 1, 4, true, {}}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        action(MainAction::SelectEvents).setChecked(c.selecting);
        // Sets the shared link state's transfer flag directly, with no transfer actually running.
        link.TransferActive = c.transferring;
        // Row 2 is a row that the first event, with argument 5, would move the inputs table away
        // from.
        dm.CDSet_Ingressi.setRecNo(2);
        backOnTheLog();
        for (const int row : {1, 2}) {
            click(DBGrid1(), row, u"_IDEvento1");
            EXPECT_EQ(pages().currentIndex(), TForm6::EventsPage);
            // Only the events tab may stay highlighted, so no click may mark another page.
            EXPECT_EQ(highlightedTabs(), QList<int>{TForm6::EventsPage}) << "row " << row;
            EXPECT_EQ(dm.CDSet_Ingressi.recNo(), 2);
        }
    }
}

// ---- sorting by a column --------------------------------------------------------------------

TEST_F(EventLogPageTest, ATitleClickSortsByItsColumnAlternatelyUpAndDown)
{
    // The events are added as B, C, A, so ascending _ID shows B, C, A and ascending description
    // shows A, B, C.
    addEvents({{3, 1, 2, true, QStringLiteral("B")},
               {3, 1, 2, true, QStringLiteral("C")},
               {3, 1, 2, true, QStringLiteral("A")}});
    const auto shownDescriptions = [&] {
        QStringList shown;
        for (int row = 1; row <= DBGrid1().model()->rowCount(); ++row)
            shown << cellOf(DBGrid1(), row, u"_IDEvento1").data().toString();
        return shown;
    };
    QHeaderView& titles = *DBGrid1().horizontalHeader();
    const auto clickTitle = [&](QStringView field) {
        const int column = cellOf(DBGrid1(), 1, field).column();
        // The click lands in the middle of the column's title section, in header viewport
        // coordinates.
        const QPoint middle(titles.sectionViewportPosition(column) + titles.sectionSize(column) / 2,
                            titles.height() / 2);
        QTest::mouseClick(titles.viewport(), Qt::LeftButton, {}, middle);
        QApplication::processEvents();
    };

    clickTitle(u"_IDEvento1");
    EXPECT_EQ(shownDescriptions(), (QStringList{"A", "B", "C"}));
    clickTitle(u"_IDEvento1");
    EXPECT_EQ(shownDescriptions(), (QStringList{"C", "B", "A"}));
    // A first click on a different column sorts it ascending again, not in reverse after the
    // earlier descending sort; the next click reverses that to A, C, B.
    clickTitle(u"_ID");
    EXPECT_EQ(shownDescriptions(), (QStringList{"B", "C", "A"}));
    clickTitle(u"_ID");
    EXPECT_EQ(shownDescriptions(), (QStringList{"A", "C", "B"}));
}

} // namespace
} // namespace kvr
