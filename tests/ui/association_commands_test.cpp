/*
 * Tests the association commands of the page window: Action2 adds the rows picked in a source list
 * to a link table, and Action3 removes the rows picked in a link list. The fixture shows the
 * outputs page with one of its two association panels by setting an output's function. It picks
 * rows either by clicks or straight through a grid's selection model. The tests then check the
 * link tables by their ids, the selection left behind, the commands' enabled state, the list texts
 * and how list names are painted.
 */
#include "page_window_fixture.h"

#include "grid/cell_painting.h"
#include "grid/combo_cell_delegate.h"
#include "grid/drawn_cell.h"
#include "kit/page_grids.h"
#include "pages/association_commands.h"
#include "pages/association_lists.h"

#include "dataset/table.h"
#include "texts/lookup_lists.h"

#include <QAction>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QItemSelectionModel>
#include <QMenu>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace kvr {
namespace {

using test::idsOf;
using test::valueAt;

class AssociationCommandsTest : public test::PageWindowTest
{
protected:
    void SetUp() override
    {
        PageWindowTest::SetUp();
        // Each test starts from a freshly opened window, so links added by one test never reach
        // another.
        open(test::Gorm, 12);
    }

    // Action2 is the add command and Action3 the remove command, as the toolbars and the tests
    // below use them.
    QAction& Action2() { return *window.action(2); }
    QAction& Action3() { return *window.action(3); }

    // The outputs page on output `output`, whose function shows one of the association panels.
    void showOutputsPanel(QStringView panel, int output = 1)
    {
        const LookupLists& lists = lookupLists();
        // The code "I" is chosen for GroupBox10 and "U" for any other panel; the tests pass only
        // GroupBox10 and GroupBox61.
        const QString code = panel == u"GroupBox10" ? QStringLiteral("I") : QStringLiteral("U");
        Table& outputs = dm.CDSet_Uscite;
        outputs.setRecNo(output);
        outputs.edit();
        outputs.fieldByName(u"_FunzioneUscita")
            .setAsString(lists.OutputFunctionTexts1.at(lists.OutputFunctionCodes1.indexOf(code)));
        outputs.post();
        // Switches to the outputs page after the post; the assertion stops the test if the chosen
        // panel stayed hidden.
        window.pageControl()->setCurrentIndex(2);
        ASSERT_FALSE(component<QGroupBox>(panel).isHidden());
        showWidget(component<QGroupBox>(panel));
    }

    // Selects rows (from 1) of a list of the programs or groups page and enables the command
    // that works on them, as that page's clicks do.
    void selectRows(QStringView gridName, std::initializer_list<int> rows, QAction& command)
    {
        command.setEnabled(true);
        QTableView& view = grid(gridName);
        // Clears any earlier selection so only the given rows end up selected; rows are numbered
        // from 1, hence row - 1.
        view.selectionModel()->clearSelection();
        for (const int row : rows)
            view.selectionModel()->select(view.model()->index(row - 1, 0),
                                          QItemSelectionModel::Select |
                                              QItemSelectionModel::Rows);
    }

    // Returns the selected rows numbered from 1 and sorted, so comparisons do not depend on
    // selection order.
    QList<int> selected(QStringView gridName)
    {
        QList<int> rows;
        for (const QModelIndex& index : grid(gridName).selectionModel()->selectedRows())
            rows << index.row() + 1;
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

TEST_F(AssociationCommandsTest, CommandsStartDisabledWithIconsOnTheirToolBarsAndMenu)
{
    // Both commands stay disabled until a selection in a list enables them.
    EXPECT_FALSE(Action2().isEnabled());
    EXPECT_FALSE(Action3().isEnabled());
    EXPECT_FALSE(Action2().icon().isNull());
    EXPECT_FALSE(Action3().icon().isNull());
    // Different cache keys show that the two commands carry different icons.
    EXPECT_NE(Action2().icon().cacheKey(), Action3().icon().cacheKey());
    // Each of these four toolbars shows exactly the two commands, add first.
    for (const char16_t* name :
         {u"ActionToolBar3", u"ActionToolBar4", u"ActionToolBar6", u"ActionToolBar8"}) {
        const QList<QAction*> shown = component<QToolBar>(name).actions();
        EXPECT_EQ(shown, (QList<QAction*>{&Action2(), &Action3()}))
            << QString::fromUtf16(name).toStdString();
    }
    // The menu items are found by object name and must carry icons as well.
    for (const char16_t* item : {u"Aggiungi2", u"Remove1"})
        EXPECT_FALSE(window.findChild<QAction*>(QString::fromUtf16(item))->icon().isNull());
}

// Each click inverts the clicked row's selection; the add command follows the source list's
// selection and the remove command the link list's.
TEST_F(AssociationCommandsTest, ClicksInvertTheRowsSelectionAndEnableTheirCommand)
{
    showOutputsPanel(u"GroupBox10");
    QTableView& DBGrid19 = grid(u"DBGrid19");
    // Clicking rows 1, 3 and 5 selects all three, a second click on 3 unselects it, and clicking 1
    // and 5 again leaves nothing selected and disables add.
    click(DBGrid19, 1, u"_Nome");
    click(DBGrid19, 3, u"_Nome");
    click(DBGrid19, 5, u"_Nome");
    EXPECT_EQ(selected(u"DBGrid19"), (QList<int>{1, 3, 5}));
    EXPECT_TRUE(Action2().isEnabled());
    click(DBGrid19, 3, u"_Nome");
    EXPECT_EQ(selected(u"DBGrid19"), (QList<int>{1, 5}));
    click(DBGrid19, 1, u"_Nome");
    click(DBGrid19, 5, u"_Nome");
    EXPECT_TRUE(selected(u"DBGrid19").isEmpty());
    EXPECT_FALSE(Action2().isEnabled());

    // A click in the users panel's source list enables the same add command.
    showOutputsPanel(u"GroupBox61");
    QTableView& DBGrid23 = grid(u"DBGrid23");
    click(DBGrid23, 2, u"_Nome");
    EXPECT_EQ(selected(u"DBGrid23"), (QList<int>{2}));
    EXPECT_TRUE(Action2().isEnabled());
}

TEST_F(AssociationCommandsTest, InputsAddedTwiceAreLinkedOnceAndRemovedBySelection)
{
    showOutputsPanel(u"GroupBox10", 2);
    QTableView& DBGrid19 = grid(u"DBGrid19");
    // Two rounds pick rows 2, 4 and 7 and add them. Each trigger clears the selection and disables
    // add, and the second round adds no duplicate links.
    for (int round = 0; round < 2; ++round) {
        for (const int row : {2, 4, 7})
            click(DBGrid19, row, u"_Nome");
        Action2().trigger();
        EXPECT_TRUE(selected(u"DBGrid19").isEmpty());
        EXPECT_FALSE(Action2().isEnabled());
    }
    Table& links = dm.CDSet_InLink;
    // Link ids are input record numbers, so the second link, id 4, carries input 4's name.
    ASSERT_EQ(idsOf(links), (QList<int>{2, 4, 7}));
    EXPECT_EQ(valueAt(links, 2, "_Nome"), valueAt(dm.CDSet_Ingressi, 4, "_Nome"));

    QTableView& DBGrid20 = grid(u"DBGrid20");
    // Link rows 1 and 3 hold ids 2 and 7, so removing them leaves only id 4.
    click(DBGrid20, 1, u"_Nome");
    click(DBGrid20, 3, u"_Nome");
    EXPECT_TRUE(Action3().isEnabled());
    Action3().trigger();
    EXPECT_EQ(idsOf(links), (QList<int>{4}));
    EXPECT_TRUE(selected(u"DBGrid20").isEmpty());
    EXPECT_FALSE(Action3().isEnabled());

    // The links belong to the output they were added to.
    showOutputsPanel(u"GroupBox10", 1);
    EXPECT_TRUE(links.isEmpty());
}

TEST_F(AssociationCommandsTest, UsersAreLinkedWhenTheUsersPanelIsShown)
{
    showOutputsPanel(u"GroupBox61");
    for (const int row : {1, 3})
        click(grid(u"DBGrid23"), row, u"_Nome");
    Action2().trigger();
    // Rows 1 and 3 of the users list become user links 1 and 3, and the input links stay empty.
    EXPECT_EQ(idsOf(dm.CDSet_UserLink), (QList<int>{1, 3}));
    EXPECT_TRUE(dm.CDSet_InLink.isEmpty());
    EXPECT_EQ(valueAt(dm.CDSet_UserLink, 2, "_Nome"), valueAt(dm.CDSet_Utenti, 3, "_Nome"));
}

// With neither panel shown the commands on the outputs page do nothing and stay as they are.
TEST_F(AssociationCommandsTest, OutputsPageWithoutAPanelAddsNothing)
{
    showOutputsPanel(u"GroupBox10");
    click(grid(u"DBGrid19"), 1, u"_Nome");
    // Hiding the panel after the click keeps both the selection and the enabled command, yet the
    // trigger adds nothing.
    component<QGroupBox>(u"GroupBox10").hide();
    Action2().trigger();
    EXPECT_TRUE(dm.CDSet_InLink.isEmpty());
    EXPECT_TRUE(Action2().isEnabled());
}

// A right press enables the add command when the pressed list holds selected rows; any other
// press disables it until the click sets it again.
TEST_F(AssociationCommandsTest, RightPressEnablesAddOnlyOverASelection)
{
    showOutputsPanel(u"GroupBox10");
    QTableView& DBGrid19 = grid(u"DBGrid19");
    QTableView& DBGrid20 = grid(u"DBGrid20");
    click(DBGrid19, 1, u"_Nome");
    Action2().trigger();
    // The single link gives the link list a row 1 to press on.
    ASSERT_EQ(dm.CDSet_InLink.recordCount(), 1);

    // Presses and releases at the centre of the first row's second column, so it never reaches the
    // name column that the clicks use.
    const auto press = [](QTableView& view, Qt::MouseButton button) {
        QTest::mousePress(view.viewport(), button, {},
                          view.visualRect(view.model()->index(0, 1)).center());
        QTest::mouseRelease(view.viewport(), button, {},
                            view.visualRect(view.model()->index(0, 1)).center());
    };
    // Nothing is selected in the link list yet, so the right press leaves add disabled.
    press(DBGrid20, Qt::RightButton);
    EXPECT_FALSE(Action2().isEnabled()) << "nothing selected in the pressed list";
    // The left click selects link row 1, which enables remove and disables add.
    click(DBGrid20, 1, u"_Nome");
    EXPECT_FALSE(Action2().isEnabled()) << "a left press disables it";
    EXPECT_TRUE(Action3().isEnabled());
    // Now the right press is over a list with a selected row, so add is enabled and the selection
    // is left as it was.
    press(DBGrid20, Qt::RightButton);
    EXPECT_TRUE(Action2().isEnabled());
    EXPECT_EQ(selected(u"DBGrid20"), (QList<int>{1})) << "a right press selects nothing";
}

TEST_F(AssociationCommandsTest, ProgramsPageLinksInputsToTheCurrentPartial)
{
    // The programs page with partial 2 current, so the added inputs become zones of that partial.
    window.pageControl()->setCurrentIndex(6);
    dm.CDSet_Parziali.setRecNo(2);
    Table& zones = dm.CDSet_Zone;
    const QList<int> before = idsOf(zones);
    // The last input's record number; together with row 1 it covers both ends of the source list.
    const int fresh = dm.CDSet_Ingressi.recordCount();
    selectRows(u"DBGrid5", {1, fresh}, Action2());
    Action2().trigger();
    // The zones already there plus 1 and fresh, without duplicates and in ascending order, since
    // it is compared with idsOf.
    QList<int> expected = before;
    for (const int id : {1, fresh})
        if (!expected.contains(id))
            expected << id;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(idsOf(zones), expected);
    EXPECT_TRUE(selected(u"DBGrid5").isEmpty());

    // Removing link row 1 drops the smallest id, so everything after the first expected id must
    // remain.
    selectRows(u"DBGrid7", {1}, Action3());
    Action3().trigger();
    EXPECT_EQ(idsOf(zones), expected.mid(1));
    EXPECT_FALSE(Action3().isEnabled());
}

TEST_F(AssociationCommandsTest, GroupsPageLinksPartialsToTheCurrentGroup)
{
    // The groups page with group 1 current; its partials are emptied first so only the added rows
    // remain.
    window.pageControl()->setCurrentIndex(7);
    dm.CDSet_Group.setRecNo(1);
    Table& partials = dm.CDSet_Partial;
    while (!partials.isEmpty())
        partials.deleteRecord();
    selectRows(u"DBGrid22", {2, 3}, Action2());
    Action2().trigger();
    EXPECT_EQ(idsOf(partials), (QList<int>{2, 3}));
    // Link row 1 holds partial 2's name, the first of the two rows added.
    EXPECT_EQ(valueAt(partials, 1, "_Nome"), valueAt(dm.CDSet_Parziali, 2, "_Nome"));
}

// A list's name cell is framed over the row's colour: green when picked in a source list, red in
// a link list, the cell's own brush otherwise.
TEST_F(AssociationCommandsTest, ListNamesArePaintedFramedOnTheSelectionsColour)
{
    showOutputsPanel(u"GroupBox10");
    click(grid(u"DBGrid19"), 1, u"_Nome");
    Action2().trigger();
    click(grid(u"DBGrid19"), 2, u"_Nome");
    click(grid(u"DBGrid20"), 1, u"_Nome");
    auto* commands = window.findChild<AssociationCommands*>();
    ASSERT_NE(commands, nullptr);
    const AssociationLists lists(dm);
    // Paints one name cell into a 120 by 20 image filled with blue first, using the given draw
    // handler. It then puts the commands' own handler back for the next paint.
    const auto painted = [&](QStringView name, int row,
                             const std::function<void(DrawnCell&)>& handler) {
        ComboCellDelegate& cells = cellsOf(grid(name));
        cells.setDrawHandler(handler);
        QImage image(QSize(120, 20), QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.initFrom(&grid(name));
        option.rect = image.rect();
        cells.paint(&painter, option, cellOf(grid(name), row, u"_Nome"));
        cells.setDrawHandler(
            [commands](DrawnCell& cell) { commands->DBGridUserInputLinkDrawColumnCell(cell); });
        return image;
    };
    // Row 2 of DBGrid19 is picked, so green. Row 3 was never clicked, and row 1 was unselected
    // when it was added, so no fill. Row 1 of DBGrid20 is picked, so red.
    const struct
    {
        const char16_t* grid;
        int row;
        std::optional<QColor> colour;
    } cases[] = {{u"DBGrid19", 2, QColor(0, 128, 0)},
                 {u"DBGrid19", 3, std::nullopt},
                 {u"DBGrid20", 1, QColor(255, 0, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.grid).toStdString() + " " + std::to_string(c.row));
        // textOf takes rows numbered from 0, hence c.row - 1.
        const QString text = *lists.textOf(c.grid, c.row - 1);
        const QImage page = painted(c.grid, c.row, [commands](DrawnCell& cell) {
            commands->DBGridUserInputLinkDrawColumnCell(cell);
        });
        // The commands' drawing must match, pixel for pixel, a fill in the case's colour, if any,
        // followed by the framed list text.
        EXPECT_EQ(page, painted(c.grid, c.row, [&](DrawnCell& cell) {
                      if (c.colour)
                          fillCell(cell, *c.colour);
                      framedCell(cell, text);
                  }));
        if (c.colour) {
            // A pixel near the right edge, inside the frame, shows that the fill really covers the
            // cell.
            EXPECT_EQ(page.pixelColor(110, 10), *c.colour);
        }
    }
}

// The link lists name each linked row after the row at that record number of its source.
TEST_F(AssociationCommandsTest, ListsShowTheWordsOfTheRowsTheyName)
{
    Table& inputs = dm.CDSet_Ingressi;
    inputs.setRecNo(3);
    inputs.edit();
    inputs.fieldByName(u"_Nome").setAsString(QStringLiteral("PORTA"));
    inputs.fieldByName(u"_Msg1").setAsString(QStringLiteral("INGRESSO"));
    inputs.post();
    Table& links = dm.CDSet_InLink;
    dm.CDSet_Uscite.setRecNo(1);
    links.append();
    // This link names input 3; the list shows input 3's words, not the stored name.
    links.fieldByName(u"_ID").setAsInteger(3);
    links.fieldByName(u"_Nome").setAsString(QStringLiteral("stored name"));
    links.post();
    links.append();
    links.fieldByName(u"_ID").setAsInteger(99);
    links.post();

    const AssociationLists lists(dm);
    // Input 3's name and its four messages, joined by single spaces.
    const QString words = QStringLiteral("PORTA INGRESSO ") +
                          QStringList{valueAt(inputs, 3, "_Msg2").toString(),
                                      valueAt(inputs, 3, "_Msg3").toString(),
                                      valueAt(inputs, 3, "_Msg4").toString()}
                              .join(u' ');
    // Row 2 of DBGrid19, counted from 0, is input 3; row 0 of DBGrid20 is the link with id 3.
    EXPECT_EQ(lists.textOf(u"DBGrid19", 2), words);
    EXPECT_EQ(lists.textOf(u"DBGrid20", 0), words);
    EXPECT_EQ(lists.textOf(u"DBGrid20", 1), QString()) << "no input 99";
    EXPECT_EQ(lists.textOf(u"DBGrid23", 0), valueAt(dm.CDSet_Utenti, 1, "_Nome").toString());
    EXPECT_EQ(lists.textOf(u"DBGrid22", 1), valueAt(dm.CDSet_Parziali, 2, "_Msg1").toString());
    // DBGrid16 is not one of the association lists, so textOf gives no value at all.
    EXPECT_FALSE(lists.textOf(u"DBGrid16", 0).has_value());
    // A source list picks its rows in green and a link list in red.
    EXPECT_EQ(AssociationLists::selectedRowColour(u"DBGrid19"), QColor(0, 128, 0));
    EXPECT_EQ(AssociationLists::selectedRowColour(u"DBGrid21"), QColor(255, 0, 0));
}

} // namespace
} // namespace kvr
