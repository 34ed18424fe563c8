#include "page_window_fixture.h"

#include "dataset/table.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

using test::valueAt;

class OutputsPageTest : public test::PageWindowTest
{
protected:
    void SetUp() override
    {
        PageWindowTest::SetUp();
        open(test::Gorm, 12);
    }

    Table& outputs() { return dm.CDSet_Uscite; }
};

// An output's `_ID` is its number on the panel: editing a row keeps it, gaps and all; only a row
// the user begins is numbered by its place, once it is posted.
TEST_F(OutputsPageTest, RowNumberingNumbersOnlyRowsTheUserBegins)
{
    Table& table = outputs();
    table.last();
    table.deleteRecord();
    table.last();
    table.edit();
    table.fieldByName(u"_ID").setAsInteger(9);
    table.post();
    const int rows = table.recordCount();
    ASSERT_EQ(valueAt(table, rows, "_ID").toInt(), 9);

    QTableView& DBGrid16 = grid(u"DBGrid16");
    showWidget(DBGrid16);
    ASSERT_TRUE(DBGrid16.model()->setData(cellOf(DBGrid16, rows, u"_Nome"), "LUCE"));
    EXPECT_EQ(valueAt(table, rows, "_Nome").toString(), "LUCE");
    EXPECT_EQ(valueAt(table, rows, "_ID").toInt(), 9);

    table.last();
    QTest::keyClick(&DBGrid16, Qt::Key_Down);
    ASSERT_EQ(table.state(), Table::State::Insert);
    ASSERT_TRUE(DBGrid16.model()->setData(cellOf(DBGrid16, rows + 1, u"_Nome"), "NUOVA"));
    EXPECT_TRUE(table.fieldByName(u"_ID").isNull()) << "numbered before it is posted";
    table.first();
    ASSERT_EQ(table.recordCount(), rows + 1);
    EXPECT_EQ(valueAt(table, rows, "_Nome").toString(), "NUOVA");
    EXPECT_EQ(valueAt(table, rows, "_ID").toInt(), rows + 1);
    EXPECT_EQ(valueAt(table, rows + 1, "_ID").toInt(), 9);
}

// Both inputs grids number the rows begun in them (the model lets the user begin them below
// the board's count); a row begun and left untouched is dropped.
TEST_F(OutputsPageTest, InputRowsBegunInEitherInputsGridAreNumbered)
{
    Table& inputs = dm.CDSet_Ingressi;
    const int boardInputs = dm.panelLimits().MaxBoardInputs;
    while (inputs.recordCount() > boardInputs - 2) {
        inputs.last();
        inputs.deleteRecord();
    }
    for (const char16_t* name : {u"DBGrid10", u"DBGrid15"}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        const int rows = inputs.recordCount();
        QTableView& inputsGrid = grid(name);
        showWidget(inputsGrid);
        inputs.last();
        QTest::keyClick(&inputsGrid, Qt::Key_Down);
        inputs.first();
        EXPECT_EQ(inputs.recordCount(), rows);

        inputs.last();
        QTest::keyClick(&inputsGrid, Qt::Key_Down);
        ASSERT_TRUE(inputsGrid.model()->setData(cellOf(inputsGrid, rows + 1, u"_Nome"), "PORTA"));
        inputs.first();
        ASSERT_EQ(inputs.recordCount(), rows + 1);
        EXPECT_EQ(valueAt(inputs, rows + 1, "_Nome").toString(), "PORTA");
        EXPECT_EQ(valueAt(inputs, rows + 1, "_ID").toInt(), rows + 1);
    }
}

} // namespace
} // namespace kvr
