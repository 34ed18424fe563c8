#include "page_window_fixture.h"
#include "painted_cell.h"
#include "whole_titles.h"

#include "grid/cell_combo_box.h"
#include "grid/grid_columns.h"
#include "pages/contact_id_page.h"
#include "registry/main_window_shaping.h"

#include "dataset/table.h"

#include <QImage>

#include <gtest/gtest.h>

namespace kvr::test {
namespace {

TEST(ContactIdCodeItemsTest, EventCodesRunFrom100To999AndFourPlusTwoCodesFrom00ToFF)
{
    const QStringList events = ContactIdPage::eventCodeItems();
    ASSERT_EQ(events.size(), 900);
    EXPECT_EQ(events.first(), "100");
    EXPECT_EQ(events.at(30), "130");
    EXPECT_EQ(events.last(), "999");
    const QStringList codes = ContactIdPage::fourPlusTwoCodeItems();
    ASSERT_EQ(codes.size(), 256);
    EXPECT_EQ(codes.first(), "00");
    EXPECT_EQ(codes.at(10), "0A");
    EXPECT_EQ(codes.at(0xA7), "A7");
    EXPECT_EQ(codes.last(), "FF");
}

class ContactIdPageTest : public PageWindowTest
{
protected:
    void SetUp() override
    {
        PageWindowTest::SetUp();
        open(Gorm, 12);
        shapeMainWindow(window, 12);
    }

    QTabWidget& subPages() { return component<QTabWidget>(u"PageControl_FPT"); }

    // A click with Ctrl held, which adds the row to a grid's selection or takes it out.
    static void ctrlClick(QTableView& view, int row, QStringView field)
    {
        const QModelIndex cell = cellOf(view, row, field);
        view.scrollTo(cell);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier,
                          view.visualRect(cell).center());
        QApplication::processEvents();
    }

    static CellComboBox* comboOver(QTableView& view, int row, QStringView field)
    {
        return qobject_cast<CellComboBox*>(view.indexWidget(cellOf(view, row, field)));
    }

    // Picks the item as a user does with the arrow keys.
    static void pick(CellComboBox& combo, const QString& text)
    {
        const int item = combo.findText(text);
        ASSERT_GT(item, 0);
        combo.setCurrentIndex(item - 1);
        QTest::keyClick(&combo, Qt::Key_Down);
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
    }

    // The rows `rows` selected by clicks on their numbers, Ctrl held from the second on, then
    // the cell of another row clicked with Ctrl held: the combo that opens over that cell.
    CellComboBox* comboOverSelection(QTableView& view, std::initializer_list<int> rows, int row,
                                     QStringView field)
    {
        showWidget(view);
        click(view, *rows.begin(), u"_ID");
        for (auto selected = rows.begin() + 1; selected != rows.end(); ++selected)
            ctrlClick(view, *selected, u"_ID");
        ctrlClick(view, row, field);
        return comboOver(view, row, field);
    }

    QImage painted(QTableView& view, int row, QStringView field)
    {
        auto* page = window.findChild<ContactIdPage*>();
        const auto handler = [page](DrawnCell& cell) { page->DBGrid30DrawColumnCell(cell); };
        return paintedCell(view, cellOf(view, row, field), handler, handler);
    }
};

// The receivers name the Contact ID events' receiver columns as soon as they change, the page
// shown or not; the system events' phone columns stay the phone book's, even once the receivers
// have been painted.
TEST_F(ContactIdPageTest, ReceiversNameOnlyTheContactIdEventsColumns)
{
    QTableView& events = grid(u"DBGrid31");
    QTableView& systemEvents = grid(u"DBGrid32");
    Table& receivers = dm.CDSet_ContactID;
    ASSERT_EQ(receivers.recordCount(), 8);
    for (int receiver = 1; receiver <= 8; ++receiver) {
        const QString field = QStringLiteral("_Tel%1").arg(receiver);
        EXPECT_EQ(columnTitle(events, field), valueAt(receivers, receiver, "_Nome").toString())
            << receiver;
        EXPECT_EQ(columnTitle(systemEvents, field),
                  valueAt(dm.CDSet_Phone, receiver, "_Nome").toString())
            << receiver;
    }
    ASSERT_FALSE(grid(u"DBGrid30").isVisible());
    setRow(receivers, 3, u"_Nome", QStringLiteral("VIGILANZA"));
    EXPECT_EQ(columnTitle(events, u"_Tel3"), "VIGILANZA");
    EXPECT_EQ(columnTitle(events, u"_Tel4"), valueAt(receivers, 4, "_Nome").toString());
    EXPECT_EQ(columnTitle(events, u"_CodiceIDC"), "CODICE IDC");

    QTableView& DBGrid30 = grid(u"DBGrid30");
    showWidget(DBGrid30);
    DBGrid30.grab();
    showWidget(systemEvents);
    systemEvents.grab();
    EXPECT_EQ(columnTitle(systemEvents, u"_Tel3"), valueAt(dm.CDSet_Phone, 3, "_Nome").toString());
    EXPECT_EQ(columnTitle(events, u"_Tel3"), "VIGILANZA");
}

// A receiver renamed in the grid above the events, while they are shown, has its whole name
// over its column at once.
TEST_F(ContactIdPageTest, AReceiversNewNameIsShownWholeOverTheShownEvents)
{
    QTableView& events = grid(u"DBGrid31");
    showWidget(events);
    setRow(dm.CDSet_ContactID, 2, u"_Nome", QStringLiteral("ISTITUTO DI VIGILANZA NOTTURNA"));
    QApplication::processEvents();
    const int column = gridDataSource(events)->columnOfField(u"_Tel2");
    EXPECT_TRUE(titleIsWhole(*events.horizontalHeader(), column));
}

// A receiver's 4+2 switch is a live check box only while the 4+2 codes are shown; a click
// elsewhere leaves it as it is.
TEST_F(ContactIdPageTest, TheFourPlusTwoSwitchAppliesOnlyWithTheFourPlusTwoCodesShown)
{
    ASSERT_TRUE(subPages().isTabVisible(1));
    QTableView& DBGrid30 = grid(u"DBGrid30");
    Table& receivers = dm.CDSet_ContactID;
    showWidget(grid(u"DBGrid31"));
    const QImage idle = painted(DBGrid30, 2, u"_FPT_Enable");
    click(DBGrid30, 2, u"_FPT_Enable");
    EXPECT_FALSE(valueAt(receivers, 2, "_FPT_Enable").toBool());

    showWidget(grid(u"DBGrid40"));
    EXPECT_NE(painted(DBGrid30, 2, u"_FPT_Enable"), idle);
    click(DBGrid30, 2, u"_FPT_Enable");
    EXPECT_TRUE(valueAt(receivers, 2, "_FPT_Enable").toBool());
    EXPECT_FALSE(valueAt(receivers, 1, "_FPT_Enable").toBool());
    EXPECT_EQ(receivers.state(), Table::State::Browse);
    click(DBGrid30, 2, u"_FPT_Enable");
    EXPECT_FALSE(valueAt(receivers, 2, "_FPT_Enable").toBool());
}

TEST_F(ContactIdPageTest, OnlyTheReceiversNameNumberAndAccountAreTyped)
{
    QTableView& DBGrid30 = grid(u"DBGrid30");
    showWidget(DBGrid30);
    QStyleOptionViewItem option;
    QWidget parent;
    ComboCellDelegate& cells = cellsOf(DBGrid30);
    for (const char* field : {"_ID", "_Nome", "_Tel", "_CodiceImp", "_FPT_Enable"}) {
        SCOPED_TRACE(field);
        const bool typed = qstrcmp(field, "_ID") != 0 && qstrcmp(field, "_FPT_Enable") != 0;
        EXPECT_EQ(cells.createEditor(&parent, option,
                                     cellOf(DBGrid30, 2, QString::fromLatin1(field))) != nullptr,
                  typed);
    }
}

// A click on a receiver of an event inverts it on the event and on every selected event.
TEST_F(ContactIdPageTest, AReceiverClickReachesTheSelectedEvents)
{
    QTableView& DBGrid31 = grid(u"DBGrid31");
    Table& events = dm.CDSet_ContactID_Eventi;
    showWidget(DBGrid31);
    click(DBGrid31, 1, u"_ID");
    ctrlClick(DBGrid31, 3, u"_ID");
    ctrlClick(DBGrid31, 4, u"_Tel2");
    for (const int row : {1, 3, 4})
        EXPECT_TRUE(valueAt(events, row, "_Tel2").toBool()) << row;
    EXPECT_FALSE(valueAt(events, 2, "_Tel2").toBool());
    EXPECT_FALSE(valueAt(events, 1, "_Tel1").toBool());
    EXPECT_EQ(events.state(), Table::State::Browse);

    click(DBGrid31, 2, u"_Tel2");
    EXPECT_TRUE(valueAt(events, 2, "_Tel2").toBool());
    EXPECT_TRUE(valueAt(events, 3, "_Tel2").toBool()) << "a plain click drops the selection";
}

// An event's code is picked from "100" .. "999", shown on the row's own code, and reaches the
// selected events; the event's name is never typed.
TEST_F(ContactIdPageTest, EventCodesArePickedAndReachTheSelection)
{
    QTableView& DBGrid31 = grid(u"DBGrid31");
    Table& events = dm.CDSet_ContactID_Eventi;
    const QString untouched = valueAt(events, 4, "_CodiceIDC").toString();
    CellComboBox* combo = comboOverSelection(DBGrid31, {1, 2}, 3, u"_CodiceIDC");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(itemsOf(*combo), ContactIdPage::eventCodeItems());
    EXPECT_EQ(combo->currentText(), valueAt(events, 3, "_CodiceIDC").toString());
    pick(*combo, QStringLiteral("555"));
    for (const int row : {1, 2, 3})
        EXPECT_EQ(valueAt(events, row, "_CodiceIDC").toString(), "555") << row;
    EXPECT_EQ(valueAt(events, 4, "_CodiceIDC").toString(), untouched);
    EXPECT_EQ(events.state(), Table::State::Browse);

    click(DBGrid31, 5, u"_Nome");
    EXPECT_EQ(DBGrid31.indexWidget(cellOf(DBGrid31, 5, u"_Nome")), nullptr);
}

// The 4+2 codes of users, inputs and system events are picked from "00" .. "FF" in their own
// grids and reach the rows selected there; names are never typed.
TEST_F(ContactIdPageTest, FourPlusTwoCodesArePickedInTheirGrids)
{
    struct Case
    {
        const char16_t* grid;
        const char16_t* field;
        Table* table;
    };
    const Case cases[] = {
        {u"DBGrid39", u"_FPT_Ins", &dm.CDSet_Utenti},
        {u"DBGrid39", u"_FPT_Dis", &dm.CDSet_Utenti},
        {u"DBGrid2", u"_FPT_AllZona", &dm.CDSet_Ingressi},
        {u"DBGrid2", u"_FPT_RipAllZona", &dm.CDSet_Ingressi},
        {u"DBGrid2", u"_FPT_CodEscZona", &dm.CDSet_Ingressi},
        {u"DBGrid40", u"_Code", &dm.CDSet_FPT},
    };
    for (const Case& c : cases) {
        const QString field = QString::fromUtf16(c.field);
        SCOPED_TRACE(field.toStdString());
        QTableView& view = grid(c.grid);
        const QString untouched = valueAt(*c.table, 1, qPrintable(field)).toString();
        CellComboBox* combo = comboOverSelection(view, {3}, 2, field);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(itemsOf(*combo), ContactIdPage::fourPlusTwoCodeItems());
        pick(*combo, QStringLiteral("A7"));
        EXPECT_EQ(valueAt(*c.table, 2, qPrintable(field)).toString(), "A7");
        EXPECT_EQ(valueAt(*c.table, 3, qPrintable(field)).toString(), "A7");
        EXPECT_EQ(valueAt(*c.table, 1, qPrintable(field)).toString(), untouched);
        EXPECT_EQ(c.table->state(), Table::State::Browse);

        click(view, 4, u"_Nome");
        EXPECT_EQ(view.indexWidget(cellOf(view, 4, u"_Nome")), nullptr);
    }
}

} // namespace
} // namespace kvr::test
