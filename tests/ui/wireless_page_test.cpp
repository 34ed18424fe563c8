/*
 * Tests the wireless page in two ways. First come the static helpers that turn battery, signal and
 * supervision readings into bar captions, fill values and texts, and the channel count of each
 * device type. Then, with a window opened through the fixture, come the device grid DBGrid9's
 * channel assignment from zones, which of its cells may be typed into, and how it paints level
 * bars and expansion colours. The painting tests draw one cell through the grid's own delegate
 * onto a picture filled with blue, then count or compare its pixels.
 */
#include "page_window_fixture.h"

#include "grid/cell_combo_box.h"
#include "kit/page_grids.h"
#include "grid/combo_cell_delegate.h"
#include "pages/wireless_page.h"

#include "dataset/table.h"
#include "texts/lookup_lists.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace kvr::test {
namespace {

TEST(WirelessLevelsTest, BatterySignalAndSupervisionReadAsTheirBarsAndTexts)
{
    // The cases pin level 0 at 10 and level 8 at 90, with both 9 and 10 at 100. Levels 11 and -1
    // fall outside the range, so they take the unavailable caption with an empty bar.
    const struct
    {
        int level;
        const char* caption;
        float value;
    } battery[] = {{0, " %", 10.0F},  {8, " %", 90.0F},  {9, " %", 100.0F},
                   {10, " %", 100.0F}, {11, "Non disponibile %", 0.0F},
                   {-1, "Non disponibile %", 0.0F}},
      signal[] = {{0, "Scarsa %", 10.0F},  {1, "Sufficiente %", 33.3F}, {2, "Buono %", 66.6F},
                  {3, "Ottimo %", 100.0F}, {4, "Non disponibile %", 0.0F}};
    for (const auto& c : battery) {
        SCOPED_TRACE(testing::Message() << "battery " << c.level);
        EXPECT_EQ(WirelessPage::batteryBar(c.level).caption, c.caption);
        EXPECT_FLOAT_EQ(WirelessPage::batteryBar(c.level).value, c.value);
    }
    for (const auto& c : signal) {
        SCOPED_TRACE(testing::Message() << "signal " << c.level);
        EXPECT_EQ(WirelessPage::signalBar(c.level).caption, c.caption);
        EXPECT_FLOAT_EQ(WirelessPage::signalBar(c.level).value, c.value);
    }
    // Both 0 and 255 read as not calculated, 254 reads as unavailable, and any other value is
    // shown as its number of minutes.
    EXPECT_EQ(WirelessPage::supervisionText(0), " Non calcolata");
    EXPECT_EQ(WirelessPage::supervisionText(255), " Non calcolata");
    EXPECT_EQ(WirelessPage::supervisionText(254), " Non disponibile");
    EXPECT_EQ(WirelessPage::supervisionText(30), " 30  Min.");
}

TEST(WirelessLevelsTest, EachDeviceTypeHasItsChannels)
{
    // The channel count is indexed by device type. Type 2 has 2 channels and type 3 has 1, which
    // the grid tests below rely on.
    const int channels[] = {0, 3, 2, 1, 5, 1, 2, 5, 1, 0, 0};
    for (int type = 0; type < int(std::size(channels)); ++type)
        EXPECT_EQ(WirelessPage::channelCount(type), channels[type]) << type;
}

class WirelessPageTest : public PageWindowTest
{
protected:
    void SetUp() override
    {
        PageWindowTest::SetUp();
        // Every test starts from this window, so each one edits a fresh dataset.
        open(Gorm, 12);
    }

    // The grid's own painting of a cell, on a picture of its own.
    QImage painted(int row, QStringView field)
    {
        QTableView& view = grid(u"DBGrid9");
        // Blue is a colour the delegate is not expected to draw, so any blue left afterwards marks
        // a part of the cell that was not painted.
        QImage image(QSize(120, 20), QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.rect = image.rect();
        // The cell is painted through the grid's own delegate, so the test sees exactly what the
        // grid would draw for that cell.
        cellsOf(view).paint(&painter, option, cellOf(view, row, field));
        return image;
    }

    // Only exact colour matches are counted, so blended edge pixels count for neither colour.
    static int pixelsOf(const QImage& image, const QColor& colour)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == colour ? 1 : 0;
        return count;
    }

    // The tests write this table and then read it back through DBGrid9's rows.
    Table& devices() { return dm.CDSet_DeviceRadio; }
};

// Device 1 is a two-channel device; input 5 is a radio zone.
TEST_F(WirelessPageTest, AChannelIsAssignedFromTheZonesNamedAfterTheirInputsAndTheChannel)
{
    setRow(dm.CDSet_Ingressi, 5, u"_Nome", QStringLiteral("FINESTRA"));
    // Naming input 5 and giving it this type is what makes zone row 2 take the input's name, which
    // the test checks below.
    setRow(dm.CDSet_Ingressi, 5, u"_TipoIngresso", lookupLists().BalanceTexts16.value(3));
    Table& zones = dm.CDSet_ZoneRadio;
    // Row 1 is the no-zone row and row 2 is the zone for input 5.
    ASSERT_EQ(zones.recordCount(), 2);
    // Type 2 gives the device two channels, so the grid must refuse an editor on the third.
    setRow(devices(), 1, u"_Tipo", 2);
    QTableView& DBGrid9 = grid(u"DBGrid9");
    showWidget(DBGrid9);

    click(DBGrid9, 1, u"_Input3");
    EXPECT_EQ(DBGrid9.indexWidget(cellOf(DBGrid9, 1, u"_Input3")), nullptr)
        << "a type-2 device has no third channel";
    click(DBGrid9, 1, u"_Input2");
    auto* combo = qobject_cast<CellComboBox*>(DBGrid9.indexWidget(cellOf(DBGrid9, 1, u"_Input2")));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(valueAt(zones, 2, "_Name").toString(), "FINESTRA (Contatto esterno)");
    EXPECT_EQ(valueAt(zones, 1, "_Name").toString(), "") << "the no-zone row keeps its name";

    // The list holds the no-zone item and the renamed zone.
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), "FINESTRA (Contatto esterno)") << "the list shows the new names";
    combo->setCurrentIndex(1);
    // Setting the index alone does not emit activated, so the signal is emitted here as a user's
    // pick would.
    emit combo->activated(1);
    // Three rounds let the editor commit, the value post and the grid refit, in that order.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    EXPECT_EQ(valueAt(devices(), 1, "_Input2").toString(), "FINESTRA (Contatto esterno)");
    // The pick stores both the zone's name and its input number. The browse state then shows the
    // record was posted.
    EXPECT_EQ(valueAt(devices(), 1, "_In2").toInt(), 5);
    EXPECT_EQ(devices().state(), Table::State::Browse);
}

TEST_F(WirelessPageTest, OnlyADeviceWithATypeIsNamed)
{
    auto* page = window.findChild<WirelessPage*>();
    // Type 3 has one channel, so only _Input1 of row 2 may be typed into. Row 1 has no type, so
    // even its name is locked, and _Batt is never editable.
    setRow(devices(), 2, u"_Tipo", 3);
    QTableView& DBGrid9 = grid(u"DBGrid9");
    EXPECT_FALSE(page->mayType(cellOf(DBGrid9, 1, u"_Nome")));
    EXPECT_TRUE(page->mayType(cellOf(DBGrid9, 2, u"_Nome")));
    EXPECT_TRUE(page->mayType(cellOf(DBGrid9, 2, u"_Input1")));
    EXPECT_FALSE(page->mayType(cellOf(DBGrid9, 2, u"_Input2")));
    EXPECT_FALSE(page->mayType(cellOf(DBGrid9, 2, u"_Batt")));
}

TEST_F(WirelessPageTest, TheLevelsAreBarsOnlyForADeviceWithAType)
{
    // Row 2 gets a type and a battery level, so it draws a bar. Row 1 keeps no type, so it draws
    // none, yet its cell is still painted in full.
    setRow(devices(), 2, u"_Tipo", 1);
    setRow(devices(), 2, u"_Batt", 4);
    const QColor track(235, 235, 235);
    const QColor fill(132, 193, 255);
    const QImage bar = painted(2, u"_Batt");
    EXPECT_GT(pixelsOf(bar, track), 0);
    EXPECT_GT(pixelsOf(bar, fill), 0);
    const QImage none = painted(1, u"_Batt");
    EXPECT_EQ(pixelsOf(none, fill), 0) << "a device without a type has no bar";
    EXPECT_EQ(pixelsOf(none, Qt::blue), 0) << "the whole cell is painted";
}

TEST_F(WirelessPageTest, TheSecondExpansionsDevicesHaveTheirOwnColour)
{
    const QImage first = painted(32, u"_ExpNum");
    const QImage second = painted(33, u"_ExpNum");
    // The pixel near the right end of the cell tells the colours apart: row 33 differs from row
    // 32, while row 32 matches row 1.
    EXPECT_NE(first.pixelColor(110, 10), second.pixelColor(110, 10));
    EXPECT_EQ(first.pixelColor(110, 10), painted(1, u"_ExpNum").pixelColor(110, 10));
}

} // namespace
} // namespace kvr::test
