/*
 * Tests the phone book page through the main window fixture. SetUp opens Gorm with 12. Each test
 * then edits CDSet_Phone either directly or through the phone grid DBGrid3. It checks how the
 * system events grid DBGrid32 titles its _Tel1 to _Tel8 columns. It also checks how DBGrid3
 * handles option clicks, inserted rows and cell editors. The tests rely on the table having eight
 * phones, numbered by _ID, whose _Nome gives the title of the matching events column.
 */
#include "page_window_fixture.h"

#include "grid/grid_columns.h"

#include "dataset/table.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace kvr::test {
namespace {

class PhoneBookPageTest : public PageWindowTest
{
protected:
    void SetUp() override
    {
        PageWindowTest::SetUp();
        // Each test starts from the same catalogue, so records 1 to 8 of CDSet_Phone exist, as the
        // first test's loop expects.
        open(Gorm, 12);
    }

    // Works through the table rather than a grid, so any retitle seen afterwards comes from the
    // stored record alone. The edit before the change and the post after it are what make the new
    // name reach the table and, from there, the events columns.
    void renamePhone(int row, const QString& name)
    {
        Table& phones = dm.CDSet_Phone;
        phones.setRecNo(row);
        phones.edit();
        phones.fieldByName(u"_Nome").setAsString(name);
        phones.post();
    }

    QTableView& events() { return grid(u"DBGrid32"); }
};

// The system events' phone columns carry the phone book's names at once, the phone book's page
// shown or not.
TEST_F(PhoneBookPageTest, RenamingAPhoneRetitlesItsSystemEventsColumn)
{
    // Phone n titles column _Tel<n>; the streamed number names the phone whose title differs.
    for (int phone = 1; phone <= 8; ++phone)
        EXPECT_EQ(columnTitle(events(), QStringLiteral("_Tel%1").arg(phone)),
                  valueAt(dm.CDSet_Phone, phone, "_Nome").toString())
            << phone;
    // With the phone grid hidden, the retitle checked below cannot depend on that page having been
    // shown.
    ASSERT_FALSE(grid(u"DBGrid3").isVisible());
    renamePhone(3, QStringLiteral("MARIO"));
    EXPECT_EQ(columnTitle(events(), u"_Tel3"), "MARIO");
    // Only the renamed phone's column changes: _Tel4 keeps its phone's name and the event name
    // column _Nome keeps EVENTO.
    EXPECT_EQ(columnTitle(events(), u"_Tel4"), valueAt(dm.CDSet_Phone, 4, "_Nome").toString());
    EXPECT_EQ(columnTitle(events(), u"_Nome"), "EVENTO");
}

// A phone's number says which column it names, not its place.
TEST_F(PhoneBookPageTest, APhoneNamesTheColumnOfItsNumber)
{
    Table& phones = dm.CDSet_Phone;
    phones.setRecNo(2);
    phones.edit();
    // Record 2 is given _ID 6, so the name ANNA appears on _Tel6 rather than on _Tel2, the
    // record's place.
    phones.fieldByName(u"_ID").setAsInteger(6);
    phones.fieldByName(u"_Nome").setAsString(QStringLiteral("ANNA"));
    phones.post();
    EXPECT_EQ(columnTitle(events(), u"_Tel6"), "ANNA");
}

// Phone 5 is first given _ID 8 and _TelProg false. A click on its option cell must then invert the
// option, give the row back the number of its place, and post the change. A second click inverts
// the option again.
TEST_F(PhoneBookPageTest, AnOptionClickInvertsItAndNumbersTheRow)
{
    Table& phones = dm.CDSet_Phone;
    phones.setRecNo(5);
    phones.edit();
    phones.fieldByName(u"_ID").setAsInteger(8);
    phones.fieldByName(u"_TelProg").setAsBoolean(false);
    phones.post();
    QTableView& DBGrid3 = grid(u"DBGrid3");
    showWidget(DBGrid3);
    click(DBGrid3, 5, u"_TelProg");
    EXPECT_TRUE(valueAt(phones, 5, "_TelProg").toBool());
    // The click also renumbers the record: _ID goes from the 8 set above back to 5, its row.
    EXPECT_EQ(valueAt(phones, 5, "_ID").toInt(), 5);
    // A Browse state after the click shows that it posted its change instead of leaving the record
    // open for editing.
    EXPECT_EQ(phones.state(), Table::State::Browse);
    click(DBGrid3, 5, u"_TelProg");
    EXPECT_FALSE(valueAt(phones, 5, "_TelProg").toBool());
}

// A phone the user begins below the others is numbered by its place when it is posted.
TEST_F(PhoneBookPageTest, APhoneBegunInTheGridIsNumberedByItsPlace)
{
    Table& phones = dm.CDSet_Phone;
    // Deleting the last of the eight phones leaves seven, so the row begun below them becomes the
    // eighth.
    phones.last();
    phones.deleteRecord();
    QTableView& DBGrid3 = grid(u"DBGrid3");
    showWidget(DBGrid3);
    phones.last();
    DBGrid3.setFocus();
    // Down on the last row begins an insert below it, which the state check confirms before
    // anything is typed.
    QTest::keyClick(&DBGrid3, Qt::Key_Down);
    ASSERT_EQ(phones.state(), Table::State::Insert);
    // Row 8 is the new row; setting its name through the model stands in for typing it.
    ASSERT_TRUE(DBGrid3.model()->setData(cellOf(DBGrid3, 8, u"_Nome"), "NUOVO"));
    // Moving to the first record posts the insert, and that post gives it the number of its place,
    // 8.
    phones.first();
    ASSERT_EQ(phones.recordCount(), 8);
    EXPECT_EQ(valueAt(phones, 8, "_Nome").toString(), "NUOVO");
    EXPECT_EQ(valueAt(phones, 8, "_ID").toInt(), 8);
    EXPECT_EQ(columnTitle(events(), u"_Tel8"), "NUOVO");
}

TEST_F(PhoneBookPageTest, OnlyTheNameAndTheNumberAreTyped)
{
    QTableView& DBGrid3 = grid(u"DBGrid3");
    showWidget(DBGrid3);
    for (const char* field : {"_Nome", "_Tel", "_ID", "_ConfermaRisposta"}) {
        SCOPED_TRACE(field);
        const QModelIndex cell = cellOf(DBGrid3, 2, QString::fromLatin1(field));
        DBGrid3.setCurrentIndex(cell);
        DBGrid3.edit(cell);
        // Only _Nome and _Tel open a QLineEdit editor; _ID and _ConfermaRisposta must open none.
        const bool typed = qstrcmp(field, "_Nome") == 0 || qstrcmp(field, "_Tel") == 0;
        EXPECT_EQ(qobject_cast<QLineEdit*>(DBGrid3.indexWidget(cell)) != nullptr, typed);
        // Escape closes whatever editor opened so the next field starts clean; with no editor, the
        // key goes to the grid itself.
        QTest::keyClick(DBGrid3.indexWidget(cell) ? DBGrid3.indexWidget(cell) : &DBGrid3,
                        Qt::Key_Escape);
    }
}

} // namespace
} // namespace kvr::test
