#include "page_window_fixture.h"
#include "painted_cell.h"

#include "grid/cell_combo_box.h"
#include "grid/cell_painting.h"
#include "pages/system_events_page.h"

#include "dataset/table.h"
#include "texts/shared_texts.h"

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

namespace kvr::test {
namespace {

class SystemEventsPageTest : public PageWindowTest
{
protected:
    void SetUp() override
    {
        PageWindowTest::SetUp();
        open(Gorm, 12);
        showWidget(events());
    }

    QTableView& events() { return grid(u"DBGrid32"); }
    Table& table() { return dm.CDSet_Eventi_Sistema; }

    QImage painted(int row, QStringView field)
    {
        auto* page = window.findChild<SystemEventsPage*>();
        const auto handler = [page](DrawnCell& cell) { page->DBGrid32DrawColumnCell(cell); };
        return paintedCell(events(), cellOf(events(), row, field), handler, handler);
    }

    static int redPixels(const QImage& image)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                count += pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60;
            }
        return count;
    }

    CellComboBox* comboAfterClick(int row, QStringView field, Qt::KeyboardModifiers keys = {})
    {
        const QModelIndex cell = cellOf(events(), row, field);
        events().scrollTo(cell);
        QTest::mouseClick(events().viewport(), Qt::LeftButton, keys,
                          events().visualRect(cell).center());
        QApplication::processEvents();
        return qobject_cast<CellComboBox*>(events().indexWidget(cell));
    }
};

// Only the first 18 events may call by voice: a voice call set on a later event is written in
// red and struck out; other call types, and voice calls on the first 18, are framed as usual.
TEST_F(SystemEventsPageTest, AVoiceCallAfterTheEighteenthEventStandsOutRed)
{
    ASSERT_GE(table().recordCount(), 20);
    const QStringList& calls = CallTypeNames();
    const struct
    {
        int row;
        int call;
        bool red;
    } cases[] = {{19, 2, true},  {20, 3, true},  {18, 2, false}, {18, 3, false},
                 {19, 1, false}, {19, 0, false}, {1, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "row " << c.row << " " << calls.at(c.call).toStdString());
        setRow(table(), c.row, u"_Tel4", calls.at(c.call));
        EXPECT_EQ(redPixels(painted(c.row, u"_Tel4")) > 0, c.red);
    }
    setRow(table(), 19, u"_Tel4", calls.at(2));
    EXPECT_EQ(redPixels(painted(19, u"_Nome")), 0) << "the name is never marked";
    EXPECT_EQ(redPixels(painted(19, u"_Tel5")), 0);
}

// The longest call type, in the bold of its framed cell, fits every phone column whole, though
// no event calls that way when the grid is first fitted.
TEST_F(SystemEventsPageTest, EveryCallTypeFitsItsPhoneColumnWhole)
{
    QFont bold = events().font();
    bold.setBold(true);
    const int needed = 2 * CellTextOffset.x() + QFontMetrics(bold).horizontalAdvance("Voce + SMS");
    for (int phone = 1; phone <= 8; ++phone) {
        const int column =
            gridDataSource(events())->columnOfField(QStringLiteral("_Tel%1").arg(phone));
        EXPECT_GE(events().columnWidth(column), needed) << phone;
    }
}

// A call type is picked from the call types and reaches the selected events; the events' names
// are not typed.
TEST_F(SystemEventsPageTest, CallTypesArePickedAndReachTheSelection)
{
    const QString untouched = valueAt(table(), 4, "_Tel2").toString();
    comboAfterClick(1, u"_ID");
    comboAfterClick(2, u"_ID", Qt::ControlModifier);
    CellComboBox* combo = comboAfterClick(3, u"_Tel2", Qt::ControlModifier);
    ASSERT_NE(combo, nullptr);
    QStringList items;
    for (int item = 0; item < combo->count(); ++item)
        items << combo->itemText(item);
    EXPECT_EQ(items, CallTypeNames());
    combo->setCurrentIndex(0);
    QTest::keyClick(combo, Qt::Key_Down);
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    for (const int row : {1, 2, 3})
        EXPECT_EQ(valueAt(table(), row, "_Tel2").toString(), CallTypeNames().at(1)) << row;
    EXPECT_EQ(valueAt(table(), 4, "_Tel2").toString(), untouched);
    EXPECT_EQ(table().state(), Table::State::Browse);

    EXPECT_EQ(comboAfterClick(5, u"_Nome"), nullptr);
    EXPECT_EQ(events().indexWidget(cellOf(events(), 5, u"_Nome")), nullptr);
}

// An event the user begins below the others is numbered by its place when it is posted; with
// every event of the panel there, none can be begun, and the user is told why.
TEST_F(SystemEventsPageTest, AnEventBegunInTheGridIsNumberedByItsPlace)
{
    const int count = table().recordCount();
    table().last();
    table().deleteRecord();
    table().last();
    events().setFocus();
    QTest::keyClick(&events(), Qt::Key_Down);
    ASSERT_EQ(table().state(), Table::State::Insert);
    ASSERT_TRUE(
        events().model()->setData(cellOf(events(), count, u"_Tel1"), CallTypeNames().at(1)));
    table().first(); // leaving the row posts it
    ASSERT_EQ(table().recordCount(), count);
    EXPECT_EQ(valueAt(table(), count, "_ID").toInt(), count);

    table().last();
    QTest::keyClick(&events(), Qt::Key_Down);
    EXPECT_EQ(table().state(), Table::State::Browse);
    EXPECT_EQ(table().recordCount(), count);
    EXPECT_EQ(dialogs.errors,
              QStringList{QStringLiteral("CDSet_Eventi_Sistema: every number from 1 to %1 is "
                                         "taken, a new row would have none")
                              .arg(count)});
}

} // namespace
} // namespace kvr::test
