#include "page_window_fixture.h"
#include "painted_cell.h"

#include "grid/cell_combo_box.h"
#include "grid/cell_painting.h"
#include "grid/drawn_cell.h"
#include "grid/grid_columns.h"
#include "grid/vocabulary_words.h"
#include "pages/timers_page.h"

#include "dataset/table.h"
#include "texts/shared_texts.h"

#include <QGroupBox>

#include <gtest/gtest.h>

#include <functional>

namespace kvr {
namespace {

using test::valueAt;

class TimersPageTest : public test::PageWindowTest
{
protected:
    void SetUp() override
    {
        PageWindowTest::SetUp();
        open(test::Gorm, 12);
        showWidget(DBGrid34());
    }

    QTableView& DBGrid33() { return grid(u"DBGrid33"); }
    QTableView& DBGrid34() { return grid(u"DBGrid34"); }
    TimersPage& page() { return *window.findChild<TimersPage*>(); }
    QString caption(QStringView box) { return component<QGroupBox>(box).title(); }

    QImage painted(QTableView& view, int row, QStringView field,
                   std::function<void(DrawnCell&)> handler = {})
    {
        TimersPage* timers = &page();
        const auto pageHandler = [timers](DrawnCell& cell) {
            timers->DBGridTimerDrawColumnCell(cell);
        };
        return test::paintedCell(view, cellOf(view, row, field), handler ? handler : pageHandler,
                                 pageHandler);
    }

    // Day `day` keeps only its first `count` timers.
    void keepTimers(int day, int count)
    {
        dm.CDSet_Time_Day.setRecNo(day);
        Table& timers = dm.CDSet_Time_Timers;
        while (timers.recordCount() > count) {
            timers.last();
            timers.deleteRecord();
        }
        dm.CDSet_Time_Day.setRecNo(1);
        QApplication::processEvents();
    }

    // The in-place editor a click on the cell leaves open over it; none when the cell is not
    // edited.
    QWidget* editorAfterClick(QTableView& view, int row, QStringView field)
    {
        click(view, row, field);
        const QModelIndex cell = cellOf(view, row, field);
        view.edit(cell);
        QApplication::processEvents();
        return view.indexWidget(cell);
    }
};

// Another day shows the timer row last current; a day with fewer timers leaves its timers
// where they are.
TEST_F(TimersPageTest, ChoosingADayKeepsTheTimerRowWhenTheDayHasIt)
{
    keepTimers(4, 1);
    click(DBGrid34(), 2, u"_Nome");
    ASSERT_EQ(page().SelectedTimerRow(), 2);

    // A row the program moves to while the page is hidden is not the user's choice.
    window.pageControl()->setCurrentIndex(0);
    dm.CDSet_Time_Timers.setRecNo(5);
    showWidget(DBGrid34());

    click(DBGrid33(), 3, u"_Nome");
    EXPECT_EQ(dm.CDSet_Time_Day.recNo(), 3);
    EXPECT_EQ(dm.CDSet_Time_Timers.recNo(), 2);
    EXPECT_EQ(DBGrid34().currentIndex().row(), 1);
    EXPECT_EQ(page().SelectedTimerRow(), 2);

    click(DBGrid33(), 4, u"_Nome");
    EXPECT_EQ(dm.CDSet_Time_Timers.recordCount(), 1);
    EXPECT_EQ(dm.CDSet_Time_Timers.recNo(), 1);
    EXPECT_EQ(page().SelectedTimerRow(), 1) << "the timer row shown is the one kept from now on";

    click(DBGrid34(), 1, u"_Nome");
    click(DBGrid33(), 5, u"_Nome");
    click(DBGrid34(), 3, u"_Nome");
    EXPECT_EQ(dm.CDSet_Time_Timers.recNo(), 3) << "a click in the timers is not undone";
    click(DBGrid33(), 2, u"_Nome");
    EXPECT_EQ(dm.CDSet_Time_Timers.recNo(), 3);
}

// The timers' box names the current day, the actions' box the current timer, and both follow
// a new name.
TEST_F(TimersPageTest, TheBoxesAreCaptionedWithTheCurrentDayAndTimer)
{
    EXPECT_EQ(caption(u"GroupBox84"), DayNames().at(0));
    EXPECT_EQ(caption(u"GroupBox85"), "TIMER N°1");
    click(DBGrid33(), 3, u"_Nome");
    EXPECT_EQ(caption(u"GroupBox84"), DayNames().at(2));
    click(DBGrid34(), 4, u"_Nome");
    EXPECT_EQ(caption(u"GroupBox85"), "TIMER N°4");

    setRow(dm.CDSet_Time_Day, 3, u"_Nome", "FESTIVO");
    setRow(dm.CDSet_Time_Timers, 4, u"_Nome", "SERA");
    EXPECT_EQ(caption(u"GroupBox84"), "FESTIVO");
    EXPECT_EQ(caption(u"GroupBox85"), "SERA");
}

// Exclusion column k is titled with period k's name; a column without a period keeps a blank.
TEST_F(TimersPageTest, TheExclusionColumnsAreTitledWithThePeriodsNames)
{
    for (int period = 1; period <= 8; ++period)
        EXPECT_EQ(columnTitle(DBGrid34(), QStringLiteral("_DataEscusione%1").arg(period)),
                  QStringLiteral("PERIODO%1").arg(period));
    setRow(dm.CDSet_Time_Esclusione_Data, 3, u"_Nome", "FERIE");
    EXPECT_EQ(columnTitle(DBGrid34(), u"_DataEscusione3"), "FERIE");
    dm.CDSet_Time_Esclusione_Data.last();
    dm.CDSet_Time_Esclusione_Data.deleteRecord();
    EXPECT_EQ(columnTitle(DBGrid34(), u"_DataEscusione8"), " ");
    EXPECT_EQ(columnTitle(DBGrid34(), u"_DataEscusione7"), "PERIODO7");
}

// A timer held back by a period shows a box with a cross in that period's column; the other
// exclusion cells are empty. A click inverts the flag.
TEST_F(TimersPageTest, AnExclusionIsABoxWithACrossThatAClickInverts)
{
    const auto empty = [](DrawnCell& cell) { fillCell(cell); };
    const auto crossed = [](DrawnCell& cell) {
        fillCell(cell);
        closeBoxGlyph(cell);
    };
    EXPECT_EQ(painted(DBGrid34(), 2, u"_DataEscusione3"),
              painted(DBGrid34(), 2, u"_DataEscusione3", empty));

    click(DBGrid34(), 2, u"_DataEscusione3");
    EXPECT_TRUE(valueAt(dm.CDSet_Time_Timers, 2, "_DataEscusione3").toBool());
    EXPECT_EQ(dm.CDSet_Time_Timers.state(), Table::State::Browse);
    const QImage shown = painted(DBGrid34(), 2, u"_DataEscusione3");
    EXPECT_EQ(shown, painted(DBGrid34(), 2, u"_DataEscusione3", crossed));
    EXPECT_NE(shown, painted(DBGrid34(), 2, u"_DataEscusione3", empty));
    EXPECT_EQ(painted(DBGrid34(), 2, u"_DataEscusione4"),
              painted(DBGrid34(), 2, u"_DataEscusione4", empty));

    click(DBGrid34(), 2, u"_DataEscusione3");
    EXPECT_FALSE(valueAt(dm.CDSet_Time_Timers, 2, "_DataEscusione3").toBool());
}

// A timer's user, partial or output is named after the user's name, the partial's word and
// the output's words at its place; a place beyond those tables shows the stored name.
TEST_F(TimersPageTest, TheActionsAreNamedAfterTheUsersPartialsAndOutputs)
{
    setRow(dm.CDSet_Utenti, 2, u"_Nome", "MARIO");
    setRow(dm.CDSet_Parziali, 3, u"_Msg1", "CUCINA");
    Table& outputs = dm.CDSet_Uscite;
    setRow(outputs, 1, u"_Msg1", "LUCE");
    setRow(outputs, 1, u"_Msg2", "GIARDINO");
    const QString outputWords = messageWordsAt(outputs, 0);
    ASSERT_TRUE(outputWords.startsWith("LUCE GIARDINO"));
    const auto label = [](const QString& text) {
        return [text](DrawnCell& cell) { labelCell(cell, text); };
    };
    const struct
    {
        const char16_t* grid;
        int row;
        QString text;
    } cases[] = {{u"DBGrid36", 2, "MARIO"}, {u"DBGrid37", 3, "CUCINA"}, {u"DBGrid38", 1, outputWords}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.grid).toStdString());
        QTableView& view = grid(c.grid);
        EXPECT_EQ(painted(view, c.row, u"_Nome"), painted(view, c.row, u"_Nome", label(c.text)));
        EXPECT_EQ(painted(view, c.row, u"_OnOff"),
                  painted(view, c.row, u"_OnOff", [&](DrawnCell& cell) {
                      framedCell(cell, cell.text());
                  }));
    }

    Table& userActions = dm.CDSet_Time_Utenti;
    userActions.append();
    userActions.fieldByName(u"_Nome").setValue("OSPITE");
    userActions.post();
    QTableView& users = grid(u"DBGrid36");
    const int extra = userActions.recordCount();
    ASSERT_GT(extra, dm.CDSet_Utenti.recordCount());
    EXPECT_EQ(painted(users, extra, u"_Nome"), painted(users, extra, u"_Nome", [](DrawnCell&) {}));
}

TEST_F(TimersPageTest, EachActionIsPickedFromItsList)
{
    const struct
    {
        const char16_t* grid;
        Table* table;
        QStringList items;
    } cases[] = {{u"DBGrid36", &dm.CDSet_Time_Utenti, UserTimerActions()},
                 {u"DBGrid37", &dm.CDSet_Time_Parziali, OutputTimerActions()},
                 {u"DBGrid38", &dm.CDSet_Time_Uscite, OutputTimerActions()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.grid).toStdString());
        QTableView& view = grid(c.grid);
        click(view, 2, u"_OnOff");
        auto* combo = qobject_cast<CellComboBox*>(view.indexWidget(cellOf(view, 2, u"_OnOff")));
        ASSERT_NE(combo, nullptr);
        QStringList items;
        for (int item = 0; item < combo->count(); ++item)
            items << combo->itemText(item);
        EXPECT_EQ(items, c.items);
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        QApplication::processEvents();
        EXPECT_EQ(valueAt(*c.table, 2, "_OnOff").toString(), c.items.at(1));
        EXPECT_EQ(c.table->state(), Table::State::Browse);
    }
}

// Only the timers' time, the periods and the actions are edited here.
TEST_F(TimersPageTest, OnlyTheTimeThePeriodsAndTheActionsTakeAnEditor)
{
    const struct
    {
        const char16_t* grid;
        const char16_t* field;
        bool edited;
    } cases[] = {{u"DBGrid33", u"_Nome", false}, {u"DBGrid34", u"_Nome", false},
                 {u"DBGrid34", u"_Ora", true},   {u"DBGrid35", u"_Nome", true},
                 {u"DBGrid35", u"_Data2", true}, {u"DBGrid36", u"_Nome", false},
                 {u"DBGrid38", u"_OnOff", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.grid).toStdString() + " " +
                     QString::fromUtf16(c.field).toStdString());
        QTableView& view = grid(c.grid);
        showWidget(view);
        EXPECT_EQ(editorAfterClick(view, 1, c.field) != nullptr, c.edited);
        QTest::keyClick(view.focusWidget() ? view.focusWidget() : &view, Qt::Key_Escape);
        QApplication::processEvents();
    }
}

// A row the user begins in place of one deleted is numbered by its place, in the days, the
// timers, the periods and the actions alike.
TEST_F(TimersPageTest, ARowTheUserBeginsIsNumberedByItsPlace)
{
    const struct
    {
        const char16_t* grid;
        Table* table;
    } cases[] = {{u"DBGrid33", &dm.CDSet_Time_Day},
                 {u"DBGrid34", &dm.CDSet_Time_Timers},
                 {u"DBGrid35", &dm.CDSet_Time_Esclusione_Data},
                 {u"DBGrid37", &dm.CDSet_Time_Parziali}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.grid).toStdString());
        QTableView& view = grid(c.grid);
        showWidget(view);
        Table& table = *c.table;
        const int rows = table.recordCount();
        table.last();
        table.deleteRecord();
        table.last();
        QTest::keyClick(&view, Qt::Key_Down);
        ASSERT_EQ(table.state(), Table::State::Insert);
        table.fieldByName(u"_Nome").setAsString(QStringLiteral("NUOVO"));
        QTest::keyClick(&view, Qt::Key_Up);
        ASSERT_EQ(table.recordCount(), rows);
        EXPECT_EQ(valueAt(table, rows, "_Nome").toString(), "NUOVO");
        EXPECT_EQ(valueAt(table, rows, "_ID").toInt(), rows);
    }
}

} // namespace
} // namespace kvr
