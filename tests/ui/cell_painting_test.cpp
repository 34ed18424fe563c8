/*
 * Tests GridCellDelegate on an inputs grid that the fixture builds with the columns _ID, _Nome and
 * _BuzzTast. It also tests the cell painters framedCell, framedCellInCellFont, labelCell, fillCell
 * and closeBoxGlyph, the page's control over which cells open an editor, and vocabulary lookup by
 * word id. Each test installs a draw handler on the delegate, then paint() renders one cell into
 * an 80 by 20 picture filled blue beforehand, so any blue left over is area the delegate did not
 * paint. Checks count pixels of one exact colour, or dark pixels, in chosen areas of the picture.
 */
#include "grid_kit_fixture.h"

#include "grid/cell_painting.h"
#include "grid/drawn_cell.h"
#include "grid/grid_cell_delegate.h"
#include "grid/vocabulary_words.h"

#include "dataset/table.h"

#include <QImage>
#include <QPainter>

#include <vector>

namespace kvr::test {
namespace {

// Inputs in a grid whose cells a page paints: each cell is painted on its own picture.
class CellPaintingTest : public GridKitTest
{
protected:
    void SetUp() override
    {
        GridKitTest::SetUp();
        grid = &addGrid(QStringLiteral("DBGrid15"), u"DataSource_Ingressi",
                        {QStringLiteral("_ID"), QStringLiteral("_Nome"),
                         QStringLiteral("_BuzzTast")});
        cells = new GridCellDelegate(*grid);
        grid->setItemDelegate(cells);
    }

    // The blue fill marks unpainted pixels; initFrom gives the option the grid's palette and font,
    // as a real paint would have.
    QImage paint(int row, QStringView field)
    {
        QImage image(CellSize, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.initFrom(grid);
        option.rect = QRect(QPoint(0, 0), CellSize);
        cells->paint(&painter, option, cellOf(*grid, row, field));
        return image;
    }

    // Only exact matches count, so smoothed text edges of a nearby shade are not counted.
    static int pixelsOf(const QImage& image, const QColor& colour, const QRect& area)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixelColor(x, y) == colour ? 1 : 0;
        return count;
    }

    // Dark pixels: text is drawn with smoothed edges.
    static int inkIn(const QImage& image, const QRect& area)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixelColor(x, y).lightness() < 80 ? 1 : 0;
        return count;
    }

    static constexpr QSize CellSize{80, 20};
    QTableView* grid = nullptr;
    GridCellDelegate* cells = nullptr;
};

TEST_F(CellPaintingTest, TheHandlerSeesTheDrawnRowWhateverRowIsCurrent)
{
    // Row 1 is current while row 3 is painted. The handler must still see record 3 and data column
    // 2, the third column counted from 0, and the name that valueAt reads at position 2, because
    // record numbers count from 1 and positions count from 0.
    dm.CDSet_Ingressi.setRecNo(1);
    struct Seen
    {
        int recordNumber;
        int dataCol;
        QString name;
    };
    std::vector<Seen> seen;
    cells->setDrawHandler([&](DrawnCell& cell) {
        seen.push_back({cell.recordNumber, cell.dataCol, cell.textOf(u"_Nome")});
    });
    paint(3, u"_BuzzTast");
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].recordNumber, 3);
    EXPECT_EQ(seen[0].dataCol, 2);
    EXPECT_EQ(seen[0].name, dm.CDSet_Ingressi.valueAt(2, dm.CDSet_Ingressi.def().fieldIndex(u"_Nome")).toString());
    EXPECT_NE(seen[0].name, dm.CDSet_Ingressi.fieldByName(u"_Nome").asString());
    EXPECT_EQ(dm.CDSet_Ingressi.recNo(), 1) << "painting moves no row";
}

TEST_F(CellPaintingTest, ABooleanCellIsACheckBoxWithItsTickNeverAText)
{
    for (const bool value : {false, true}) {
        SCOPED_TRACE(value);
        dm.CDSet_Ingressi.setRecNo(2);
        dm.CDSet_Ingressi.edit();
        dm.CDSet_Ingressi.fieldByName(u"_BuzzTast").setAsBoolean(value);
        // Written through edit and post, so the painted tick comes from the stored value.
        dm.CDSet_Ingressi.post();
        const QImage image = paint(2, u"_BuzzTast");
        // The box stands in the middle of the cell: magenta frame, ticked or not.
        EXPECT_GT(pixelsOf(image, QColor(255, 0, 255), image.rect()), 30);
        // A 7 by 7 area inside the box, around the middle of the 80 by 20 cell: it holds black
        // only when the box is ticked.
        const QRect boxInside(36, 6, 7, 7);
        EXPECT_EQ(pixelsOf(image, Qt::black, boxInside) > 0, value);
        // The left 30 pixels stay free of black, so no true or false text is drawn beside the box.
        EXPECT_EQ(pixelsOf(image, Qt::black, QRect(0, 0, 30, 20)), 0) << "no text beside it";
    }
}

TEST_F(CellPaintingTest, AFramedCellShowsItsOwnTextBoldAndBlackOnTheBrush)
{
    cells->setDrawHandler([](DrawnCell& cell) {
        cell.option.backgroundBrush = QColor(0, 128, 0);
        // Row 1 gets "W" and row 2 gets empty text; row 2 must then show no black at all, so the
        // field's name is not drawn underneath.
        framedCell(cell, cell.recordNumber == 1 ? QStringLiteral("W") : QString());
    });
    const QImage withText = paint(1, u"_Nome");
    const QImage empty = paint(2, u"_Nome");
    EXPECT_EQ(pixelsOf(empty, Qt::black, QRect(2, 2, 70, 15)), 0)
        << "the field's own text is not drawn under the cell's";
    EXPECT_GT(pixelsOf(withText, Qt::black, QRect(5, 2, 14, 15)), 10);
    EXPECT_EQ(pixelsOf(withText, Qt::black, QRect(0, 0, 5, 20)), 0) << "5 pixels in";
    // Away from the text, the cell shows the brush that the handler set.
    EXPECT_EQ(withText.pixelColor(40, 10), QColor(0, 128, 0));
    EXPECT_EQ(pixelsOf(withText, Qt::blue, withText.rect()), 0) << "the whole cell is painted";
}

// The same frame, its text in the cell's own colour and weight.
TEST_F(CellPaintingTest, AFramedCellInTheCellsFontKeepsItsTextColourAndWeight)
{
    // Both painters draw "WWW" with the palette's text colour set to red; one uses the cell's
    // font, the other the bold black framedCell.
    const auto ink = [this](bool cellFont) {
        cells->setDrawHandler([cellFont](DrawnCell& cell) {
            cell.option.palette.setColor(QPalette::Text, QColor(255, 0, 0));
            if (cellFont)
                framedCellInCellFont(cell, QStringLiteral("WWW"));
            else
                framedCell(cell, QStringLiteral("WWW"));
        });
        return paint(1, u"_Nome");
    };
    const QImage plain = ink(true);
    const QImage bold = ink(false);
    EXPECT_GT(pixelsOf(plain, QColor(255, 0, 0), QRect(5, 2, 40, 15)), 0);
    EXPECT_EQ(pixelsOf(plain, Qt::black, QRect(5, 2, 40, 15)), 0);
    // Pure red has a lightness near 127, above the cutoff of 80, so the red text adds little ink,
    // while the bold black text adds much.
    EXPECT_LT(inkIn(plain, QRect(5, 2, 60, 15)), inkIn(bold, QRect(5, 2, 60, 15)))
        << "not made bold";
}

TEST_F(CellPaintingTest, ALabelCellWritesAtTheCornerAndTheDefaultDrawingFollowsTheBrush)
{
    // For row 2 the handler only changes the brush and returns, so the delegate's default drawing
    // must paint with that brush.
    cells->setDrawHandler([](DrawnCell& cell) {
        if (cell.recordNumber == 1)
            labelCell(cell, QStringLiteral("W"));
        else
            cell.option.backgroundBrush = QColor(255, 0, 0); // left to the grid to draw
    });
    const QImage label = paint(1, u"_Nome");
    // The label's text sits in the top-left corner, within 12 by 15 pixels.
    EXPECT_GT(inkIn(label, QRect(0, 0, 12, 15)), 5);
    EXPECT_EQ(inkIn(label, QRect(14, 0, 60, 20)), 0) << "only the page's text";
    const QImage plain = paint(2, u"_Nome");
    EXPECT_EQ(plain.pixelColor(70, 10), QColor(255, 0, 0));
}

// The box stands 2 pixels in from the cell's sides, over what the cell holds, and its cross
// keeps square and centred in a wide cell.
TEST_F(CellPaintingTest, ACloseBoxIsABoxWithACrossTwoPixelsIn)
{
    cells->setDrawHandler([](DrawnCell& cell) {
        // The cell is filled green first, so the 2-pixel margins that stay green show where the
        // box begins.
        fillCell(cell, QColor(0, 128, 0));
        closeBoxGlyph(cell);
    });
    const QImage image = paint(1, u"_Nome");
    const QColor cellColour(0, 128, 0);
    for (const QRect& margin : {QRect(0, 0, 80, 2), QRect(0, 18, 80, 2), QRect(0, 0, 2, 20),
                                QRect(78, 0, 2, 20)})
        EXPECT_EQ(pixelsOf(image, cellColour, margin), margin.width() * margin.height());
    EXPECT_EQ(pixelsOf(image, cellColour, QRect(2, 2, 76, 16)), 0) << "the box fills its place";
    EXPECT_EQ(image.pixelColor(40, 10), QColor(Qt::black)) << "the cross meets in the middle";
    EXPECT_GT(pixelsOf(image, Qt::black, QRect(33, 3, 14, 14)), 12);
    // The cross lies within about 14 pixels around the centre; black left of x 28 would mean it
    // was stretched across the 76-pixel width.
    EXPECT_EQ(pixelsOf(image, Qt::black, QRect(3, 3, 25, 14)), 0) << "square, not stretched";
}

TEST_F(CellPaintingTest, APageDecidesWhichCellsOpenAnEditor)
{
    // cellOf counts rows from 1 and QModelIndex rows from 0: record 2 is model row 1, which this
    // rule refuses, and record 1 is model row 0, which it allows.
    cells->setEditableWhen([](const QModelIndex& index) { return index.row() != 1; });
    QStyleOptionViewItem option;
    QWidget parent;
    QWidget* first = cells->createEditor(&parent, option, cellOf(*grid, 1, u"_Nome"));
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(cells->createEditor(&parent, option, cellOf(*grid, 2, u"_Nome")), nullptr);
    // A Boolean column gets no editor even where the page's rule allows one.
    EXPECT_EQ(cells->createEditor(&parent, option, cellOf(*grid, 1, u"_BuzzTast")), nullptr)
        << "a Boolean cell is never typed into";
}

TEST_F(CellPaintingTest, AWordIdOutsideTheVocabularyHasNoWordAndMovesNoRow)
{
    const Table& words = dm.CDSet_Messaggi;
    const int field = words.def().fieldIndex(u"_Messaggio");
    dm.CDSet_Messaggi.setRecNo(5);
    EXPECT_EQ(vocabularyWord(words, 0), words.valueAt(0, field).toString());
    EXPECT_EQ(vocabularyWord(words, words.recordCount() - 1),
              words.valueAt(words.recordCount() - 1, field).toString());
    // Ids count from 0 to recordCount - 1; -1, recordCount and 65535 each give an empty word, and
    // the current row stays at 5.
    for (const int outside : {-1, words.recordCount(), 65535})
        EXPECT_EQ(vocabularyWord(words, outside), QString()) << outside;
    // One word per record, in record order, so index 3 matches vocabularyWord(words, 3).
    const QStringList all = wordsOfVocabulary(words);
    ASSERT_EQ(all.size(), words.recordCount());
    EXPECT_EQ(all.at(3), vocabularyWord(words, 3));
    EXPECT_EQ(words.recNo(), 5);
}

} // namespace
} // namespace kvr::test
