/*
 * Tests for the peripheral pages. Each test sets rows in the keypad, socket, expansion, partial,
 * adaptation or message tables directly, clicks or reads a grid cell named by row and field, and
 * then reads the outcome back from the tables. That way each check is about what a click does to
 * the stored data, not about how the grid draws it. The fixture opens the window once per test
 * through the shared page-window base, and the two helpers wrap valueAt and setRow for the boolean
 * flags most tests look at.
 */
#include "page_window_fixture.h"

#include "grid/cell_combo_box.h"
#include "grid/grid_columns.h"
#include "pages/adaptation_page.h"
#include "pages/peripherals_page.h"
#include "pages/vocabulary_page.h"

#include "dataset/table.h"

#include <gtest/gtest.h>

namespace kvr::test {
namespace {

class PeripheralPagesTest : public PageWindowTest
{
protected:
    void SetUp() override
    {
        PageWindowTest::SetUp();
        open(Gorm, 12);
    }

    // Reads a flag as the table holds it, not as the grid shows it, so each check sees what a
    // click actually stored.
    static bool flag(const Table& table, int row, const char* field)
    {
        return valueAt(table, row, field).toBool();
    }

    // Sets each listed field of one row to the same value, which lets a test build a starting
    // state such as "off but with one sound ticked" in a single call.
    void setFlags(Table& table, int row, std::initializer_list<const char*> fields, bool value)
    {
        for (const char* field : fields)
            setRow(table, row, QString::fromLatin1(field), value);
    }
};

// Keypad 1 comes with the panel and cannot be switched off: a click on its switch changes
// nothing, its sounds included.
TEST_F(PeripheralPagesTest, AClickOnTheFirstKeypadsSwitchChangesNothing)
{
    Table& keypads = dm.CDSet_Tastiere;
    // Keypad 1 starts on with three sounds ticked and _Sound2 unticked, so the checks below can
    // tell whether the click changed any of them.
    setFlags(keypads, 1, {"_Enable", "_Sound1", "_Sound3", "_Sound4"}, true);
    setFlags(keypads, 1, {"_Sound2"}, false);
    QTableView& DBGrid18 = grid(u"DBGrid18");
    showWidget(DBGrid18);
    click(DBGrid18, 1, u"_Enable");
    EXPECT_TRUE(flag(keypads, 1, "_Enable"));
    for (const char* sound : {"_Sound1", "_Sound3", "_Sound4"})
        EXPECT_TRUE(flag(keypads, 1, sound)) << sound;
    EXPECT_FALSE(flag(keypads, 1, "_Sound2"));
    // Browse means the click left no edit open on the table.
    EXPECT_EQ(keypads.state(), Table::State::Browse);

    // With the row stored as off, the same click puts it back on and keeps _Sound1, so keypad 1
    // ends up switched on from either starting state.
    setFlags(keypads, 1, {"_Enable"}, false); // as a panel may report it
    click(DBGrid18, 1, u"_Enable");
    EXPECT_TRUE(flag(keypads, 1, "_Enable"));
    EXPECT_TRUE(flag(keypads, 1, "_Sound1"));
}

// Whatever its other sounds, a keypad or socket that is off is switched on by a sound ticked;
// a sound unticked leaves it off.
TEST_F(PeripheralPagesTest, TickingASoundSwitchesAKeypadOrSocketThatIsOffOn)
{
    // The same checks run on the keypad grid and the socket grid, because both follow the same
    // rule between _Enable and the sounds.
    const struct
    {
        const char* grid;
        Table* table;
    } places[] = {{"DBGrid18", &dm.CDSet_Tastiere}, {"DBGrid17", &dm.CDSet_Prese}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.grid);
        Table& table = *place.table;
        QTableView& shown = grid(QString::fromLatin1(place.grid));
        showWidget(shown);
        setFlags(table, 2, {"_Enable", "_Sound2", "_Sound3"}, false);
        // Row 2 is off yet has _Sound1 ticked. Clicking _Sound1 unticks it, and the unticking must
        // not switch the row on.
        setFlags(table, 2, {"_Sound1"}, true); // as a panel may report it
        click(shown, 2, u"_Sound1");
        EXPECT_FALSE(flag(table, 2, "_Enable")) << "unticked";
        EXPECT_FALSE(flag(table, 2, "_Sound1"));

        setFlags(table, 2, {"_Sound1"}, true);
        // Ticking a different sound switches the row on and leaves the sound already ticked in
        // place.
        click(shown, 2, u"_Sound2");
        EXPECT_TRUE(flag(table, 2, "_Enable"));
        EXPECT_TRUE(flag(table, 2, "_Sound2"));
        EXPECT_TRUE(flag(table, 2, "_Sound1"));
    }
}

TEST_F(PeripheralPagesTest, ASoundSwitchesAKeypadOnAndSwitchingOffSilencesIt)
{
    Table& keypads = dm.CDSet_Tastiere;
    setFlags(keypads, 3, {"_Enable", "_Sound1", "_Sound2", "_Sound3", "_Sound4"}, false);
    // A stray number is stored first, so the check below proves that the click renumbers the row
    // to its place, 3.
    setRow(keypads, 3, u"_ID", 7);
    QTableView& DBGrid18 = grid(u"DBGrid18");
    showWidget(DBGrid18);
    click(DBGrid18, 3, u"_Sound3"); // "SUONO TEMPO USCITA"
    EXPECT_TRUE(flag(keypads, 3, "_Enable"));
    EXPECT_TRUE(flag(keypads, 3, "_Sound3"));
    EXPECT_FALSE(flag(keypads, 3, "_Sound2"));
    EXPECT_EQ(valueAt(keypads, 3, "_ID").toInt(), 3) << "numbered by its place";

    // Turning the row off afterwards must clear every sound, including those ticked before the
    // click.
    setFlags(keypads, 3, {"_Sound1", "_Sound2", "_Sound4"}, true);
    click(DBGrid18, 3, u"_Enable");
    for (const char* option : {"_Enable", "_Sound1", "_Sound2", "_Sound3", "_Sound4"})
        EXPECT_FALSE(flag(keypads, 3, option)) << option;
}

// A click numbers a row by its place only when no other row holds that number: the number is the
// panel's slot the row is written to.
TEST_F(PeripheralPagesTest, AClickNeverGivesARowTheNumberOfAnother)
{
    Table& keypads = dm.CDSet_Tastiere;
    // Row 1 is given number 9 before the click. Afterwards the eight numbers must still be 2 to 9
    // with no repeats, so the click on row 2 took no number another row already held.
    setRow(keypads, 1, u"_ID", 9); // keypads 2 to 9
    QTableView& DBGrid18 = grid(u"DBGrid18");
    showWidget(DBGrid18);
    click(DBGrid18, 2, u"_Sound3"); // keypad 3, on the place of number 2
    EXPECT_TRUE(flag(keypads, 2, "_Sound3"));
    EXPECT_EQ(idsOf(keypads), QList<int>({2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(PeripheralPagesTest, SwitchingOffASocketClearsItsThreeSounds)
{
    Table& sockets = dm.CDSet_Prese;
    setFlags(sockets, 2, {"_Enable", "_Sound1", "_Sound2", "_Sound3"}, true);
    QTableView& DBGrid17 = grid(u"DBGrid17");
    showWidget(DBGrid17);
    click(DBGrid17, 2, u"_Enable");
    for (const char* option : {"_Enable", "_Sound1", "_Sound2", "_Sound3"})
        EXPECT_FALSE(flag(sockets, 2, option)) << option;

    click(DBGrid17, 2, u"_Sound2");
    EXPECT_TRUE(flag(sockets, 2, "_Enable")) << "a sound switches the socket on";
    EXPECT_TRUE(flag(sockets, 2, "_Sound2"));
}

// Switching an output expansion on through its check box runs the catalogue's rule: its three
// outputs are added.
TEST_F(PeripheralPagesTest, AnExpansionClickRunsTheExpansionRules)
{
    // Expansion row 1 starts off, so the click switches it on and runs the rule that adds its
    // outputs.
    Table& expansions = dm.CDSet_ExpUscite;
    setRow(expansions, 1, u"_Enable", false);
    const int outputs = dm.CDSet_Uscite.recordCount();
    QTableView& DBGrid13 = grid(u"DBGrid13");
    showWidget(DBGrid13);
    click(DBGrid13, 1, u"_Enable");
    EXPECT_TRUE(flag(expansions, 1, "_Enable"));
    // Three rows are added to the outputs table on top of the count taken before the click.
    EXPECT_EQ(dm.CDSet_Uscite.recordCount(), outputs + 3);
}

TEST_F(PeripheralPagesTest, TheLedGridIsTitledWithTheCurrentSocketsName)
{
    Table& sockets = dm.CDSet_Prese;
    setRow(sockets, 2, u"_Nome", QStringLiteral("INGRESSO NORD"));
    QTableView& DBGrid28 = grid(u"DBGrid28");
    // The title follows the socket table's current row; moving to row 1 below must retitle the
    // column.
    EXPECT_EQ(columnTitle(DBGrid28, u"_Nome"), "INGRESSO NORD");
    sockets.setRecNo(1);
    EXPECT_EQ(columnTitle(DBGrid28, u"_Nome"), valueAt(sockets, 1, "_Nome").toString());
}

TEST_F(PeripheralPagesTest, ALedRowNamesItsPartialOnlyWhileEveryPartialIsThere)
{
    auto* page = window.findChild<PeripheralsPage*>();
    Table& partials = dm.CDSet_Parziali;
    // Precondition: every partial is present, because the name below is only given while the table
    // holds all of them.
    ASSERT_EQ(partials.recordCount(), dm.panelLimits().MaxPartials);
    setRow(partials, 3, u"_Msg1", QStringLiteral("GARAGE"));
    partials.setRecNo(1);
    // Row 3's _Msg1 is appended in brackets, "LED A" becoming "LED A (GARAGE)", and looking it up
    // must leave the partials' current row at 1.
    EXPECT_EQ(page->ledRowName(3, QStringLiteral("LED A")), "LED A (GARAGE)");
    EXPECT_EQ(partials.recNo(), 1) << "the partials stay on their row";

    partials.last();
    // With one partial deleted the count is below the limit, so the same lookup gives a null
    // string instead of a name.
    partials.deleteRecord();
    EXPECT_TRUE(page->ledRowName(3, QStringLiteral("LED A")).isNull());
}

TEST(AdaptationItemsTest, FortyOneValuesFromTwoHundredDownInTens)
{
    // 200 down to -200 in steps of 10 gives 41 items: twenty positive values at indices 0 to 19, 0
    // at index 20, and the negatives from index 21.
    const QStringList items = AdaptationPage::DBComboBox29Items();
    ASSERT_EQ(items.size(), 41);
    EXPECT_EQ(items.first(), "200");
    EXPECT_EQ(items.at(19), "10");
    EXPECT_EQ(items.at(20), "0");
    EXPECT_EQ(items.at(21), "-10");
    EXPECT_EQ(items.last(), "-200");
}

TEST_F(PeripheralPagesTest, AnAdaptationIsPickedFromItsListByAClick)
{
    QTableView& DBGrid44 = grid(u"DBGrid44");
    showWidget(DBGrid44);
    click(DBGrid44, 2, u"_Adattamento");
    auto* combo =
        qobject_cast<CellComboBox*>(DBGrid44.indexWidget(cellOf(DBGrid44, 2, u"_Adattamento")));
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isTyped());
    // The combo is set one item above "-30" and the Down key then moves onto it, so the value is
    // chosen by a key press the way a user would choose it.
    combo->setCurrentIndex(AdaptationPage::DBComboBox29Items().indexOf("-30") - 1);
    QTest::keyClick(combo, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(valueAt(dm.CDSet_Adattamento, 2, "_Adattamento").toInt(), -30);
    // The pick is stored and posted: the value reads -30 and the table is back in Browse.
    EXPECT_EQ(dm.CDSet_Adattamento.state(), Table::State::Browse);

    click(DBGrid44, 3, u"_Nome");
    // Clicking the name column opens no editor widget there, so only the adaptation column gets
    // the list.
    EXPECT_EQ(DBGrid44.indexWidget(cellOf(DBGrid44, 3, u"_Nome")), nullptr);
}

TEST_F(PeripheralPagesTest, OnlyTheThirtyUserWordsAreTypedOver)
{
    auto* page = window.findChild<VocabularyPage*>();
    QTableView& DBGrid43 = grid(u"DBGrid43");
    // Records 2 to 31 are the thirty user words and can be typed over. Record 1, records 32 and
    // above, and the _ID column cannot.
    const struct
    {
        int record;
        const char* field;
        bool typed;
    } cases[] = {{1, "_Messaggio", false},  {2, "_Messaggio", true}, {31, "_Messaggio", true},
                 {32, "_Messaggio", false}, {187, "_Messaggio", false}, {5, "_ID", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "record " << c.record << ' ' << c.field);
        EXPECT_EQ(page->mayType(cellOf(DBGrid43, c.record, QString::fromLatin1(c.field))),
                  c.typed);
    }
    // Record 31 holds number 30, the last of the thirty user words.
    EXPECT_EQ(valueAt(dm.CDSet_Messaggi, 31, "_ID").toInt(), 30);
}

} // namespace
} // namespace kvr::test
