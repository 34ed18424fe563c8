#include "page_window_fixture.h"
#include "painted_cell.h"

#include "engine/main_window_names.h"
#include "grid/cell_combo_box.h"
#include "grid/cell_painting.h"
#include "grid/drawn_cell.h"
#include "grid/grid_columns.h"
#include "pages/groups_page.h"

#include "dataset/table.h"

#include <QAction>
#include <QItemSelectionModel>

#include <gtest/gtest.h>

#include <functional>

namespace kvr {
namespace {

using test::idsOf;
using test::valueAt;

class GroupsPageTest : public test::PageWindowTest
{
protected:
    void SetUp() override
    {
        PageWindowTest::SetUp();
        open(test::Gorm, 12);
        showWidget(DBGrid25());
    }

    QTableView& DBGrid21() { return grid(u"DBGrid21"); }
    QTableView& DBGrid22() { return grid(u"DBGrid22"); }
    QTableView& DBGrid25() { return grid(u"DBGrid25"); }
    QAction& Action2() { return *window.action(MainAction::AddAssociation); }
    QAction& Action3() { return *window.action(MainAction::RemoveAssociation); }

    static QList<int> selected(const QTableView& view)
    {
        QList<int> rows;
        for (const QModelIndex& row : view.selectionModel()->selectedRows())
            rows << row.row() + 1;
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

// The word is shown framed as the group holds it; the name is left to the grid.
TEST_F(GroupsPageTest, AGroupsWordIsAFramedCell)
{
    auto* groups = window.findChild<GroupsPage*>();
    ASSERT_NE(groups, nullptr);
    const auto pageHandler = [groups](DrawnCell& cell) { groups->DBGrid25DrawColumnCell(cell); };
    const auto painted = [&](int row, QStringView field, std::function<void(DrawnCell&)> handler) {
        return test::paintedCell(DBGrid25(), cellOf(DBGrid25(), row, field), handler, pageHandler);
    };
    setRow(dm.CDSet_Group, 2, u"_Msg1", "CASA");
    EXPECT_EQ(painted(2, u"_Msg1", pageHandler),
              painted(2, u"_Msg1", [](DrawnCell& cell) { framedCell(cell, "CASA"); }));
    EXPECT_EQ(painted(2, u"_Nome", pageHandler), painted(2, u"_Nome", [](DrawnCell&) {}));
}

// The group's partials are titled with the current group's name and word.
TEST_F(GroupsPageTest, TheGroupsPartialsAreTitledWithTheCurrentGroup)
{
    const auto title = [this] { return columnTitle(DBGrid21(), u"_Nome"); };
    setRow(dm.CDSet_Group, 2, u"_Nome", "NOTTE");
    setRow(dm.CDSet_Group, 2, u"_Msg1", "CASA");
    EXPECT_EQ(title(), "NOTTE (CASA)");
    click(DBGrid25(), 1, u"_Nome");
    EXPECT_EQ(title(), valueAt(dm.CDSet_Group, 1, "_Nome").toString() + " (" +
                           valueAt(dm.CDSet_Group, 1, "_Msg1").toString() + ")");
    EXPECT_EQ(columnTitle(grid(u"DBGrid7"), u"_Nome").contains("NOTTE"), false)
        << "the programs page's zones keep their own title";
}

// The word is picked from the vocabulary, and its number goes with it.
TEST_F(GroupsPageTest, TheWordIsPickedFromTheVocabularyWithItsNumber)
{
    setRow(dm.CDSet_Messaggi, 8, u"_Messaggio", "GARAGE");
    click(DBGrid25(), 2, u"_Msg1");
    auto* words = qobject_cast<CellComboBox*>(DBGrid25().indexWidget(cellOf(DBGrid25(), 2, u"_Msg1")));
    ASSERT_NE(words, nullptr);
    ASSERT_EQ(words->count(), dm.CDSet_Messaggi.recordCount());
    ASSERT_EQ(words->itemText(7), "GARAGE");
    words->setCurrentIndex(7);
    emit words->activated(7);
    QApplication::processEvents();
    EXPECT_EQ(valueAt(dm.CDSet_Group, 2, "_Msg1").toString(), "GARAGE");
    EXPECT_EQ(valueAt(dm.CDSet_Group, 2, "_IMsg1").toInt(), 7);
    EXPECT_EQ(dm.CDSet_Group.state(), Table::State::Browse);
}

// Clicks pick partials in both lists; the picks in the group's list belong to that group, so a
// click on another group drops them and a click on the same group does not.
TEST_F(GroupsPageTest, ClicksPickPartialsForTheGroupTheyWerePickedIn)
{
    click(DBGrid25(), 1, u"_Nome");
    ASSERT_GE(DBGrid21().model()->rowCount(), 3);
    click(DBGrid21(), 1, u"_Nome");
    click(DBGrid21(), 3, u"_Nome");
    EXPECT_EQ(selected(DBGrid21()), (QList<int>{1, 3}));
    EXPECT_TRUE(Action3().isEnabled());
    click(DBGrid21(), 1, u"_Nome");
    EXPECT_EQ(selected(DBGrid21()), QList<int>{3});

    click(DBGrid25(), 1, u"_Nome");
    EXPECT_EQ(selected(DBGrid21()), QList<int>{3}) << "the same group keeps its picks";
    EXPECT_TRUE(Action3().isEnabled());

    click(DBGrid25(), 2, u"_Nome");
    EXPECT_TRUE(selected(DBGrid21()).isEmpty());
    EXPECT_FALSE(Action3().isEnabled());

    click(DBGrid21(), 3, u"_Nome");
    EXPECT_TRUE(Action3().isEnabled());
    click(DBGrid21(), 3, u"_Nome");
    EXPECT_FALSE(Action3().isEnabled()) << "nothing left to remove";

    for (QTableView* list : {&DBGrid21(), &DBGrid22()}) {
        const QModelIndex name = cellOf(*list, 2, u"_Nome");
        list->edit(name);
        EXPECT_EQ(list->indexWidget(name), nullptr) << "a list to pick from, not to type into";
    }
}

// The road of a user: partials picked in the partials list join the current group, partials
// picked in the group's list leave it.
TEST_F(GroupsPageTest, PickedPartialsJoinAndLeaveTheCurrentGroup)
{
    click(DBGrid25(), 2, u"_Nome");
    Table& partials = dm.CDSet_Partial;
    while (!partials.isEmpty())
        partials.deleteRecord();
    EXPECT_FALSE(Action2().isEnabled());
    click(DBGrid22(), 2, u"_Nome");
    click(DBGrid22(), 4, u"_Nome");
    EXPECT_TRUE(Action2().isEnabled());
    click(DBGrid22(), 4, u"_Nome");
    click(DBGrid22(), 2, u"_Nome");
    EXPECT_FALSE(Action2().isEnabled()) << "nothing left to add";
    click(DBGrid22(), 2, u"_Nome");
    click(DBGrid22(), 4, u"_Nome");
    Action2().trigger();
    EXPECT_EQ(idsOf(partials), (QList<int>{2, 4}));

    click(DBGrid21(), 1, u"_Nome");
    Action3().trigger();
    EXPECT_EQ(idsOf(partials), QList<int>{4});
    dm.CDSet_Group.setRecNo(1);
    EXPECT_NE(idsOf(partials), QList<int>{4}) << "the other groups keep their partials";
}

// A group the user begins in place of one deleted is numbered by its place.
TEST_F(GroupsPageTest, AGroupTheUserBeginsIsNumberedByItsPlace)
{
    Table& groups = dm.CDSet_Group;
    const int rows = groups.recordCount();
    groups.last();
    groups.deleteRecord();
    groups.last();
    QTest::keyClick(&DBGrid25(), Qt::Key_Down);
    ASSERT_EQ(groups.state(), Table::State::Insert);
    groups.fieldByName(u"_Nome").setAsString(QStringLiteral("GARAGE"));
    QTest::keyClick(&DBGrid25(), Qt::Key_Up);
    ASSERT_EQ(groups.recordCount(), rows);
    EXPECT_EQ(valueAt(groups, rows, "_ID").toInt(), rows);
}

} // namespace
} // namespace kvr
