/*
 * Checks how the users page shows and edits user rows, through the shared page-window fixture. A
 * standalone table of cases pins the displayed code for each panel type and code-length choice.
 * The fixture opens a model, shows DBGrid6 so its cells have places on screen, and compares each
 * cell the page paints with one painted by a reference handler. Tests change rows through the
 * dataset or through simulated clicks, then read values back from `CDSet_Utenti` by row number.
 */
#include "page_window_fixture.h"
#include "painted_cell.h"

#include "fields/field_radio_group.h"
#include "grid/cell_combo_box.h"
#include "grid/cell_painting.h"
#include "grid/drawn_cell.h"
#include "pages/users_page.h"

#include "dataset/table.h"
#include "texts/shared_texts.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

namespace kvr {
namespace {

using test::valueAt;

TEST(ShownUserCode, FollowsTheCodeLengthOnTheThreeModels)
{
    struct Case
    {
        const char* code;
        int panelType;
        int codeLengthItem;
        const char* shown;
    };
    // Item 1 keeps the first four characters and shows "----" for a code shorter than four, empty
    // included. Item -1 shows nothing. Panel type 0 shows the code unchanged whatever the item,
    // for example "123456" with item -1.
    const Case cases[] = {
        {"123456", 12, 0, "123456"}, {"123456", 10, 1, "1234"}, {"1234", 11, 1, "1234"},
        {"12", 12, 1, "----"},       {"", 12, 1, "----"},       {"123456", 12, -1, ""},
        {"123456", 0, 1, "123456"},  {"123456", 0, -1, "123456"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shownUserCode(c.code, c.panelType, c.codeLengthItem), c.shown)
            << c.code << " type " << c.panelType << " item " << c.codeLengthItem;
}

class UsersPageTest : public test::PageWindowTest
{
protected:
    // The grid must be shown before cells are painted or clicked, or their visual rectangles would
    // be empty.
    void openModel(test::ModelIndex model, int panelType)
    {
        open(model, panelType);
        showWidget(DBGrid6());
    }

    QTableView& DBGrid6() { return grid(u"DBGrid6"); }
    Table& users() { return dm.CDSet_Utenti; }

    // Each call positions on the row, edits and posts, so the table is back in browse state before
    // the next call.
    void setUser(int user, QStringView field, const QVariant& value)
    {
        users().setRecNo(user);
        users().edit();
        users().fieldByName(field).setValue(value);
        users().post();
    }

    // A cell painted on a picture of its own, by the page or by `handler` in its place.
    QImage painted(int row, QStringView field, std::function<void(DrawnCell&)> handler = {})
    {
        // The page's own handler also goes as the last argument of `paintedCell`, alongside
        // whichever handler draws the cell.
        auto* page = window.findChild<UsersPage*>();
        const auto pageHandler = [page](DrawnCell& cell) { page->DBGridUtentiDrawColumnCell(cell); };
        return test::paintedCell(DBGrid6(), cellOf(DBGrid6(), row, field),
                                 handler ? handler : pageHandler, pageHandler);
    }

    // The expected image for a cell drawn as a frame around the given text.
    QImage framed(int row, QStringView field, const QString& text)
    {
        return painted(row, field, [text](DrawnCell& cell) { framedCell(cell, text); });
    }

    // The group must hold exactly two buttons: `item` 0 or 1 picks one by position. The event pass
    // lets the click reach the stored parameter.
    void chooseCodeLength(int item)
    {
        auto& group = component<FieldRadioGroup>(u"DBRadioGroup1");
        group.show();
        const QList<QRadioButton*> buttons = group.findChildren<QRadioButton*>();
        ASSERT_EQ(buttons.size(), 2);
        buttons.at(item)->click();
        QApplication::processEvents();
    }
};

TEST_F(UsersPageTest, CodesAreShownAtTheChosenLengthAndRedrawnWhenItChanges)
{
    openModel(test::Gorm, 12);
    setUser(2, u"_Codice", "654321");
    setUser(3, u"_Codice", "12");
    chooseCodeLength(0);
    EXPECT_EQ(painted(2, u"_Codice"), framed(2, u"_Codice", "654321"));

    // Paint events on the grid's viewport are counted, to show that changing the length repaints
    // the codes without waiting for another cause.
    int paints = 0;
    struct PaintCounter : QObject
    {
        int& count;
        explicit PaintCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Adds one per paint event. Returning false lets the grid still paint.
            count += event->type() == QEvent::Paint;
            return false;
        }
    } counter(paints);
    DBGrid6().viewport()->installEventFilter(&counter);
    // Paints already queued by the setup run here, before the count is reset, so only the repaints
    // caused by the length change are counted.
    QApplication::processEvents();
    paints = 0;
    chooseCodeLength(1);
    // Item 1 is stored as the text "1" in `_Spare2`. Then "654321" shows as "6543" and the
    // two-digit "12" as "----".
    EXPECT_EQ(dm.CDSet_ParVari.fieldByName(u"_Spare2").asString(), "1");
    EXPECT_GT(paints, 0) << "the codes are redrawn at once";
    EXPECT_EQ(painted(2, u"_Codice"), framed(2, u"_Codice", "6543"));
    EXPECT_EQ(painted(3, u"_Codice"), framed(3, u"_Codice", "----"));
    EXPECT_EQ(valueAt(users(), 2, "_Codice").toString(), "654321") << "only shown shorter";
}

TEST_F(UsersPageTest, NamesPrivilegesAndRightsAreFramedCellsAndCheckBoxes)
{
    openModel(test::Gorm, 12);
    setUser(2, u"_Nome", "ANNA");
    EXPECT_EQ(painted(2, u"_Nome"), framed(2, u"_Nome", "ANNA"));
    EXPECT_EQ(painted(2, u"_TipolUtenti"),
              framed(2, u"_TipolUtenti", valueAt(users(), 2, "_TipolUtenti").toString()));
    EXPECT_EQ(painted(2, u"_Grp3"),
              painted(2, u"_Grp3", [](DrawnCell& cell) { checkBoxCell(cell, true); }));
}

// The partials' rights are live check boxes whatever the number of partials of the model.
TEST_F(UsersPageTest, APartialRightOfAFourPartialModelIsToggledOnEverySelectedUser)
{
    openModel(test::Tarn, 10);
    for (int user : {2, 3, 4})
        setUser(user, u"_Pz7", false);
    QTableView& view = DBGrid6();
    // Rows 2 and 4 are selected first. The Ctrl+click on row 3 adds it to the selection, and the
    // toggle must reach all three users.
    view.selectionModel()->select(cellOf(view, 2, u"_ID"),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view.selectionModel()->select(cellOf(view, 4, u"_ID"),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view.visualRect(cellOf(view, 3, u"_Pz7")).center());
    QApplication::processEvents();
    for (int user : {2, 3, 4})
        EXPECT_TRUE(valueAt(users(), user, "_Pz7").toBool()) << "user " << user;
    EXPECT_EQ(painted(3, u"_Pz7"),
              painted(3, u"_Pz7", [](DrawnCell& cell) { checkBoxCell(cell, true); }));
}

TEST_F(UsersPageTest, AClickOnThePrivilegeOpensItsListAndTheChoiceReachesTheSelectedUsers)
{
    openModel(test::Feld, 11);
    QTableView& view = DBGrid6();
    view.selectionModel()->select(cellOf(view, 5, u"_ID"),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view.visualRect(cellOf(view, 4, u"_TipolUtenti")).center());
    QApplication::processEvents();
    auto* combo = qobject_cast<CellComboBox*>(view.indexWidget(cellOf(view, 4, u"_TipolUtenti")));
    ASSERT_NE(combo, nullptr);
    const QStringList privileges = UserPrivilegeTexts();
    ASSERT_EQ(combo->count(), privileges.size());
    EXPECT_EQ(combo->itemText(2), privileges.at(2));
    combo->setCurrentIndex(2);
    // `setCurrentIndex` alone does not emit `activated`, which Qt only emits on user choice, so
    // the signal is raised by hand.
    emit combo->activated(2);
    QApplication::processEvents();
    EXPECT_EQ(valueAt(users(), 4, "_TipolUtenti").toString(), privileges.at(2));
    EXPECT_EQ(valueAt(users(), 5, "_TipolUtenti").toString(), privileges.at(2));
}

// A user row begun in the grid is numbered by its place once it is posted.
TEST_F(UsersPageTest, AUserRowBegunInTheGridIsNumbered)
{
    openModel(test::Gorm, 12);
    Table& table = users();
    // Deleting the last row leaves room to append. `rows` is the count after the deletion.
    table.last();
    table.deleteRecord();
    const int rows = table.recordCount();
    QTableView& view = DBGrid6();
    table.last();
    view.setFocus();
    // Down on the last row begins an insert. Moving to the first row then posts it, so the count
    // grows by one and `_ID` must equal the new row's place, `rows + 1`.
    QTest::keyClick(&view, Qt::Key_Down);
    ASSERT_EQ(table.state(), Table::State::Insert);
    ASSERT_TRUE(view.model()->setData(cellOf(view, rows + 1, u"_Nome"), "NUOVO"));
    table.first();
    ASSERT_EQ(table.recordCount(), rows + 1);
    EXPECT_EQ(valueAt(table, rows + 1, "_Nome").toString(), "NUOVO");
    EXPECT_EQ(valueAt(table, rows + 1, "_ID").toInt(), rows + 1);
}

TEST_F(UsersPageTest, OnlyNamesAndCodesAreTyped)
{
    openModel(test::Gorm, 12);
    QTableView& view = DBGrid6();
    for (const QString field : {"_Nome", "_Codice"}) {
        view.edit(cellOf(view, 2, field));
        EXPECT_NE(qobject_cast<QLineEdit*>(view.indexWidget(cellOf(view, 2, field))), nullptr)
            << field.toStdString();
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_Escape);
    }
    // Check-box and `_ID` cells must open no in-place widget at all.
    for (const QString field : {"_Pz1", "_Grp1", "_ID"}) {
        view.edit(cellOf(view, 2, field));
        EXPECT_EQ(view.indexWidget(cellOf(view, 2, field)), nullptr) << field.toStdString();
    }
}

} // namespace
} // namespace kvr
