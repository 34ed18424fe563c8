/*
 * Tests LastLinkMaster on its own, then the programs page of the main window. That page has the
 * partials grid DBGrid4, the inputs list DBGrid5, the zones list DBGrid7 and DBGrid8, with the add
 * and remove association actions. The fixture opens Gorm with 12 and shows DBGrid4. Helpers edit
 * tables directly, rebuild a partial's zones, and render single cells, so that a cell painted by
 * the page can be compared pixel for pixel with one painted by the expected primitives. The checks
 * follow the selections in the lists, the enabled state of the two actions and the remembered
 * master together.
 */
#include "page_window_fixture.h"
#include "painted_cell.h"

#include "engine/main_window_names.h"
#include "grid/cell_combo_box.h"
#include "grid/cell_painting.h"
#include "grid/drawn_cell.h"
#include "pages/last_link_master.h"
#include "pages/programs_page.h"

#include "dataset/table.h"
#include "texts/lookup_lists.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>

#include <gtest/gtest.h>

#include <functional>

namespace kvr {
namespace {

using test::valueAt;

// The two table names LastLinkMaster tells masters apart by, each paired with a record number.
const QString Partials = QStringLiteral("CDSet_Parziali");
const QString Groups = QStringLiteral("CDSet_Group");

// Partial 2 and group 2 are different masters, whichever page selected last.
TEST(LastLinkMaster, KnowsAMasterByItsTableAndNumber)
{
    LastLinkMaster master;
    // A fresh master equals the empty name with 0, so nothing counts as changed before the first
    // set.
    EXPECT_FALSE(master.differsFrom(u"", 0)) << "none at start";
    master.set(Partials, 2);
    EXPECT_FALSE(master.differsFrom(Partials, 2));
    EXPECT_TRUE(master.differsFrom(Partials, 3));
    EXPECT_TRUE(master.differsFrom(Groups, 2));
    // Both parts must match: after this set, Partials 2 differs, because only Groups 2 is the same
    // master.
    master.set(Groups, 2);
    EXPECT_TRUE(master.differsFrom(Partials, 2));
}

class ProgramsPageTest : public test::PageWindowTest
{
protected:
    void SetUp() override
    {
        PageWindowTest::SetUp();
        open(test::Gorm, 12);
        // DBGrid4 is shown so that its cells have a geometry for clicks and painting.
        showWidget(DBGrid4());
    }

    QTableView& DBGrid4() { return grid(u"DBGrid4"); }
    QTableView& DBGrid5() { return grid(u"DBGrid5"); }
    QTableView& DBGrid7() { return grid(u"DBGrid7"); }
    QTableView& DBGrid8() { return grid(u"DBGrid8"); }
    QAction& Action2() { return *window.action(MainAction::AddAssociation); }
    QAction& Action3() { return *window.action(MainAction::RemoveAssociation); }
    ProgramsPage& page() { return *window.findChild<ProgramsPage*>(); }

    // Static because it needs only the table passed in; the table is left on `row` once the post
    // is done.
    static void set(Table& table, int row, QStringView field, const QVariant& value)
    {
        table.setRecNo(row);
        table.edit();
        table.fieldByName(field).setValue(value);
        table.post();
    }

    // The partial's zones become one per input number (0 for none), named after the number.
    void giveZones(int partial, std::initializer_list<int> inputs)
    {
        // The partial is made current first because CDSet_Zone holds the zones of the current
        // partial, as the zone count after setRecNo in the last test shows.
        dm.CDSet_Parziali.setRecNo(partial);
        Table& zones = dm.CDSet_Zone;
        // Deleting until the table is empty, rather than by a count, leaves no zones whatever the
        // partial had.
        while (!zones.isEmpty())
            zones.deleteRecord();
        for (int input : inputs) {
            zones.append();
            zones.fieldByName(u"_ID").setAsInteger(input);
            zones.fieldByName(u"_Nome").setAsString(QStringLiteral("ZONA %1").arg(input));
            zones.post();
        }
        // Lets queued events run so the grids show the new zones before the test looks at them.
        QApplication::processEvents();
    }

    // With no handler, the page's own draw routine paints the cell, giving the actual picture.
    // With a handler, that handler paints it instead and gives the expected picture; comparing the
    // two images checks what the page draws.
    QImage painted(QTableView& view, int row, QStringView field,
                   std::function<void(DrawnCell&)> handler = {})
    {
        ProgramsPage* programs = &page();
        const auto pageHandler = [programs](DrawnCell& cell) {
            programs->DBGridProgramLinkDrawColumnCell(cell);
        };
        return test::paintedCell(view, cellOf(view, row, field), handler ? handler : pageHandler,
                                 pageHandler);
    }

    static int selectedCount(const QTableView& view)
    {
        // Counts rows selected across every column, which is what selectedRows returns.
        return static_cast<int>(view.selectionModel()->selectedRows().size());
    }

    QString zonesTitle()
    {
        // The header of column 1 of the zones list is where the current partial's title is shown.
        return DBGrid7().model()->headerData(1, Qt::Horizontal).toString();
    }
};

TEST_F(ProgramsPageTest, APartialsMessageWordIsTheVocabularyWordOfItsId)
{
    Table& words = dm.CDSet_Messaggi;
    set(words, 6, u"_Messaggio", "CUCINA");
    set(dm.CDSet_Parziali, 2, u"_IMsg1", 5);
    const auto framed = [](const QString& text) {
        return [text](DrawnCell& cell) { framedCell(cell, text); };
    };
    EXPECT_EQ(painted(DBGrid4(), 2, u"_Msg1"), painted(DBGrid4(), 2, u"_Msg1", framed("CUCINA")));
    set(dm.CDSet_Parziali, 2, u"_IMsg1", words.recordCount());
    EXPECT_EQ(painted(DBGrid4(), 2, u"_Msg1"), painted(DBGrid4(), 2, u"_Msg1", framed("")))
        << "an id outside the vocabulary shows no word";
    // Looking up the word must not move the vocabulary off record 6, where the set above left it.
    EXPECT_EQ(dm.CDSet_Messaggi.recNo(), 6) << "the vocabulary does not move";
    set(dm.CDSet_Parziali, 2, u"_TempoUscita", "30");
    EXPECT_EQ(painted(DBGrid4(), 2, u"_TempoUscita"),
              painted(DBGrid4(), 2, u"_TempoUscita", framed("30")));
}

TEST_F(ProgramsPageTest, TheZonesTitleNamesTheCurrentPartialWithItsWord)
{
    set(dm.CDSet_Parziali, 3, u"_Nome", "NOTTE");
    set(dm.CDSet_Parziali, 3, u"_Msg1", "CASA");
    // The title is the name followed by the word in parentheses: NOTTE with CASA gives NOTTE
    // (CASA).
    EXPECT_EQ(zonesTitle(), "NOTTE (CASA)");
    dm.CDSet_Parziali.setRecNo(1);
    EXPECT_EQ(zonesTitle(), valueAt(dm.CDSet_Parziali, 1, "_Nome").toString() + " (" +
                                valueAt(dm.CDSet_Parziali, 1, "_Msg1").toString() + ")");
}

TEST_F(ProgramsPageTest, TheExitTimeAndTheWordArePickedInTheirCombos)
{
    click(DBGrid4(), 2, u"_TempoUscita");
    auto* times = qobject_cast<CellComboBox*>(DBGrid4().indexWidget(cellOf(DBGrid4(), 2, u"_TempoUscita")));
    ASSERT_NE(times, nullptr);
    // The exit time combo lists the numbers 0 to 240, which is 241 items, each item's text being
    // its number.
    ASSERT_EQ(times->count(), 241);
    EXPECT_EQ(times->itemText(0), "0");
    EXPECT_EQ(times->itemText(240), "240");
    times->setCurrentIndex(45);
    // activated is emitted by hand because setCurrentIndex alone does not emit it, and the value
    // is stored only on activation.
    emit times->activated(45);
    QApplication::processEvents();
    EXPECT_EQ(valueAt(dm.CDSet_Parziali, 2, "_TempoUscita").toString(), "45");

    set(dm.CDSet_Messaggi, 8, u"_Messaggio", "GARAGE");
    click(DBGrid4(), 2, u"_Msg1");
    auto* words = qobject_cast<CellComboBox*>(DBGrid4().indexWidget(cellOf(DBGrid4(), 2, u"_Msg1")));
    ASSERT_NE(words, nullptr);
    // Combo index 7 is vocabulary record 8, matching the id-from-0 rule. Choosing it stores the
    // word GARAGE in _Msg1 and the id 7 in _IMsg1.
    ASSERT_EQ(words->itemText(7), "GARAGE");
    words->setCurrentIndex(7);
    emit words->activated(7);
    QApplication::processEvents();
    EXPECT_EQ(valueAt(dm.CDSet_Parziali, 2, "_Msg1").toString(), "GARAGE");
    EXPECT_EQ(valueAt(dm.CDSet_Parziali, 2, "_IMsg1").toInt(), 7);
}

// The inputs list names each input with its words; a zone names the input at its number, and
// zone 0 shows its own name unframed.
TEST_F(ProgramsPageTest, InputsAndZonesAreNamedWithTheInputsWords)
{
    Table& inputs = dm.CDSet_Ingressi;
    set(inputs, 3, u"_Nome", "PORTA");
    for (const char* field : {"_Msg1", "_Msg2", "_Msg3", "_Msg4"})
        set(inputs, 3, QString::fromLatin1(field), QString::fromLatin1(field).mid(1));
    // Partial 1 gets zones 0 and 3: zone 3 names input 3, while zone 0 matches no input.
    giveZones(1, {0, 3});
    const QString words = "PORTA Msg1 Msg2 Msg3 Msg4";
    EXPECT_EQ(painted(DBGrid5(), 3, u"_Nome"), painted(DBGrid5(), 3, u"_Nome", [&](DrawnCell& cell) {
                  fillCell(cell);
                  framedCell(cell, words);
              }));
    // Zone 0, in row 1, shows its own name ZONA 0 without a frame.
    EXPECT_EQ(painted(DBGrid7(), 1, u"_Nome"), painted(DBGrid7(), 1, u"_Nome", [](DrawnCell& cell) {
                  fillCell(cell);
                  textAt(cell, "ZONA 0");
              }));
    EXPECT_EQ(painted(DBGrid7(), 2, u"_Nome"), painted(DBGrid7(), 2, u"_Nome", [&](DrawnCell& cell) {
                  fillCell(cell);
                  framedCell(cell, words);
              }));
    showWidget(DBGrid7());
    // Clicking zone row 2 selects it, so its next painting stands on red.
    click(DBGrid7(), 2, u"_Nome");
    EXPECT_EQ(painted(DBGrid7(), 2, u"_Nome"), painted(DBGrid7(), 2, u"_Nome", [&](DrawnCell& cell) {
                  fillCell(cell, QColor(255, 0, 0));
                  framedCell(cell, words);
              })) << "a selected zone stands on red";
}

TEST_F(ProgramsPageTest, ClicksInvertTheListsSelectionsAndEnableTheCommands)
{
    giveZones(2, {1, 2});
    click(DBGrid4(), 2, u"_Nome");
    // Picking a partial alone leaves add disabled until some inputs are selected.
    EXPECT_FALSE(Action2().isEnabled());
    click(DBGrid5(), 3, u"_Nome");
    click(DBGrid5(), 5, u"_Nome");
    // Clicks toggle the selection: a first click adds a row and a second click on the same row
    // removes it.
    EXPECT_EQ(selectedCount(DBGrid5()), 2);
    EXPECT_TRUE(Action2().isEnabled());
    click(DBGrid5(), 3, u"_Nome");
    click(DBGrid5(), 5, u"_Nome");
    EXPECT_EQ(selectedCount(DBGrid5()), 0);
    EXPECT_FALSE(Action2().isEnabled());

    click(DBGrid7(), 2, u"_Nome");
    EXPECT_EQ(selectedCount(DBGrid7()), 1);
    EXPECT_TRUE(Action3().isEnabled());
    // Selecting a zone makes partial 2 the last link master.
    EXPECT_FALSE(page().lastLinkMaster().differsFrom(Partials, 2));
    click(DBGrid7(), 2, u"_Nome");
    EXPECT_FALSE(Action3().isEnabled());
}

TEST_F(ProgramsPageTest, TheSelectedInputsBecomeThePartialsZonesAndTheSelectedZonesGo)
{
    giveZones(2, {});
    // With page 6 current, a click on row 5 of DBGrid8 must count as a selection in DBGrid5, which
    // together with row 3 makes two rows.
    window.pageControl()->setCurrentIndex(6);
    click(DBGrid4(), 2, u"_Nome");
    click(DBGrid5(), 3, u"_Nome");
    click(DBGrid8(), 5, u"_Nome");
    EXPECT_EQ(selectedCount(DBGrid5()), 2) << "the hidden list's click selects in the inputs list";
    // Add turns inputs 3 and 5 into zones with those ids, in row order, and clears the selection
    // of the inputs list.
    Action2().trigger();
    Table& zones = dm.CDSet_Zone;
    ASSERT_EQ(zones.recordCount(), 2);
    EXPECT_EQ(valueAt(zones, 1, "_ID").toInt(), 3);
    EXPECT_EQ(valueAt(zones, 2, "_ID").toInt(), 5);
    EXPECT_EQ(selectedCount(DBGrid5()), 0);

    click(DBGrid7(), 1, u"_Nome");
    // Removing the selected zone in row 1, with id 3, leaves only id 5.
    Action3().trigger();
    ASSERT_EQ(zones.recordCount(), 1);
    EXPECT_EQ(valueAt(zones, 1, "_ID").toInt(), 5);
}

// Another partial drops the selections of both lists and disables both commands; the same
// partial keeps them.
TEST_F(ProgramsPageTest, AnotherPartialDropsTheSelections)
{
    giveZones(2, {1, 2});
    click(DBGrid4(), 2, u"_Nome");
    click(DBGrid5(), 4, u"_Nome");
    click(DBGrid7(), 1, u"_Nome");
    // A click on another column of the same partial keeps both selections and both actions.
    click(DBGrid4(), 2, u"_TempoUscita");
    EXPECT_EQ(selectedCount(DBGrid5()), 1);
    EXPECT_EQ(selectedCount(DBGrid7()), 1);
    EXPECT_TRUE(Action2().isEnabled());
    EXPECT_TRUE(Action3().isEnabled());

    // Row 1 is another partial, so both lists drop their selections and both actions are disabled.
    click(DBGrid4(), 1, u"_Nome");
    EXPECT_EQ(selectedCount(DBGrid5()), 0);
    EXPECT_EQ(selectedCount(DBGrid7()), 0);
    EXPECT_FALSE(Action2().isEnabled());
    EXPECT_FALSE(Action3().isEnabled());
}

// The groups page keeps the group whose partials were last selected in the same variable: a
// partial with that group's number is still another master, and the zones selected before
// never reach the remove command.
TEST_F(ProgramsPageTest, AGroupsSelectionNeverPassesForAPartialsOfTheSameNumber)
{
    giveZones(2, {1, 2, 3});
    click(DBGrid4(), 2, u"_Nome");
    click(DBGrid7(), 1, u"_Nome");
    ASSERT_TRUE(Action3().isEnabled());

    // On the groups page the user selects a partial of group 2.
    page().lastLinkMaster().set(Groups, 2);

    // The partial is the same row 2, yet the master now reads Groups 2, so the page treats it as
    // another master.
    click(DBGrid4(), 2, u"_Nome");
    EXPECT_EQ(selectedCount(DBGrid7()), 0);
    EXPECT_FALSE(Action3().isEnabled());
    // The three zones of partial 2 must survive this trigger.
    Action3().trigger();
    // Partial 2 is made current again so that the count reads its zones.
    dm.CDSet_Parziali.setRecNo(2);
    EXPECT_EQ(dm.CDSet_Zone.recordCount(), 3);
}

} // namespace
} // namespace kvr
