/*
 * Tests how grid cells are drawn and coloured: the check-box cell drawn into an image and checked
 * pixel by pixel, the colours GridCellDelegate::ColoraGriglia gives a cell, the MouseOverTracker
 * that follows the row under the mouse, and FitDropDownWidth sizing combo lists. CellColoursTest
 * builds one grid with a read-only first column and hands its delegate the tracker the grid is
 * watched by. colours() asks the delegate for a cell's style option without painting. hover() and
 * moveMouse() send mouse-move events straight to a widget, so the tracker and the cursor change
 * without a real pointer.
 */
#include "grid_kit_fixture.h"

#include "grid/check_box_cell.h"
#include "grid/fit_drop_down_width.h"
#include "grid/grid_cell_delegate.h"
#include "grid/grid_fields.h"
#include "grid/mouse_over_tracker.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStyle>

namespace kvr::test {
namespace {

// ---- the check-box cell ---------------------------------------------------------------------

class CheckBoxCellTest : public ::testing::Test
{
protected:
    // A 25 x 21 cell at (5, 4): the box's corner (x0, y0) is at (12, 9), the opposite one at
    // (22, 19).
    QImage draw(bool checked, bool active)
    {
        // The image is larger than the cell and filled with blue, so any pixel outside the cell
        // that stays blue shows it was not painted.
        QImage image(40, 32, QImage::Format_ARGB32);
        image.fill(background);
        QPainter painter(&image);
        DrawCheckBoxCell(painter, grid, cell, checked, active);
        return image;
    }

    static QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

    const QColor background{0, 0, 255};
    // The palette's Base colour, which an active cell is expected to be filled with.
    const QColor window = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
    // The cell spans x 5 to 29 and y 4 to 24, the corners the inactive test checks.
    const QRect cell{5, 4, 25, 21};
    static constexpr int x0 = 12;
    static constexpr int y0 = 9;
    // A plain widget passed as the widget the cell is drawn for.
    QWidget grid;
};

TEST_F(CheckBoxCellTest, AnActiveCellIsFramedBlackMagentaAndYellowOnTheWindowColour)
{
    const QImage image = draw(false, true);
    EXPECT_EQ(at(image, 4, 3), background) << "nothing outside the cell";
    EXPECT_EQ(at(image, 5, 4), window);
    // The black frame lies two pixels outside the box, from x0 - 2 to x0 + 12; the points checked
    // are three of its corners and one on its top edge.
    for (const QPoint corner : {QPoint(x0 - 2, y0 - 2), QPoint(x0 + 12, y0 + 12),
                                QPoint(x0 - 2, y0 + 12), QPoint(x0 + 5, y0 - 2)})
        EXPECT_EQ(at(image, corner.x(), corner.y()), QColor(Qt::black))
            << corner.x() << "," << corner.y();
    EXPECT_EQ(at(image, x0 - 1, y0 - 1), window) << "a gap between black and magenta";
    // The magenta frame runs from x0 to x0 + 10 and the yellow one sits one pixel inside it, from
    // x0 + 1 to x0 + 9.
    for (const QPoint corner : {QPoint(x0, y0), QPoint(x0 + 10, y0 + 10), QPoint(x0 + 10, y0 + 4)})
        EXPECT_EQ(at(image, corner.x(), corner.y()), QColor(255, 0, 255))
            << corner.x() << "," << corner.y();
    for (const QPoint corner :
         {QPoint(x0 + 1, y0 + 1), QPoint(x0 + 9, y0 + 9), QPoint(x0 + 5, y0 + 9)})
        EXPECT_EQ(at(image, corner.x(), corner.y()), QColor(255, 255, 0))
            << corner.x() << "," << corner.y();
    EXPECT_EQ(at(image, x0 + 4, y0 + 6), window) << "no tick";
}

TEST_F(CheckBoxCellTest, ACheckedCellHasATickOfSevenStrokes)
{
    const QImage image = draw(true, true);
    // The tick's first black pixel in each of the seven columns x0 + 2 to x0 + 8. Each stroke is
    // four pixels tall; for example i = 0 gives x = 14, black at y 12 to 15, and no black at y 11
    // or 16.
    const int tops[] = {3, 4, 5, 4, 3, 2, 1};
    for (int i = 0; i < 7; ++i) {
        const int x = x0 + 2 + i;
        SCOPED_TRACE(x);
        EXPECT_NE(at(image, x, y0 + tops[i] - 1), QColor(Qt::black));
        for (int y = y0 + tops[i]; y < y0 + tops[i] + 4; ++y)
            EXPECT_EQ(at(image, x, y), QColor(Qt::black)) << y;
        EXPECT_NE(at(image, x, y0 + tops[i] + 4), QColor(Qt::black));
    }
}

TEST_F(CheckBoxCellTest, AnInactiveCellIsSilverWithoutBoxOrTick)
{
    // Checked yet inactive, so a missing box or tick can only come from the inactive state.
    const QImage image = draw(true, false);
    const QColor silver(192, 192, 192);
    EXPECT_EQ(at(image, 5, 4), silver);
    EXPECT_EQ(at(image, 29, 24), silver);
    EXPECT_EQ(at(image, 4, 3), background);
    // No magenta anywhere in the cell means no box frame was drawn; ASSERT stops at the first
    // offending pixel.
    for (int y = 4; y < 25; ++y)
        for (int x = 5; x < 30; ++x)
            ASSERT_NE(at(image, x, y), QColor(255, 0, 255)) << x << "," << y;
}

// ---- cell colours and the row under the mouse ------------------------------------------------

class CellColoursTest : public GridKitTest
{
protected:
    void SetUp() override
    {
        GridKitTest::SetUp();
        grid = &addGrid(QStringLiteral("DBGrid10"), u"DataSource_Ingressi",
                        {QStringLiteral("_ID"), QStringLiteral("_Nome"), QStringLiteral("_Msg1")});
        // Column 0, _ID, is read-only; the tracker watches the grid before the delegate that reads
        // it is built.
        setColumnReadOnly(*grid, 0);
        tracker.watch(*grid);
        delegate = new GridCellDelegate(*grid, &tracker);
        grid->setItemDelegate(delegate);
        window.show();
    }

    QModelIndex cell(int row, QStringView field) const { return cellOf(*grid, row, field); }

    QStyleOptionViewItem colours(int row, QStringView field) const
    {
        QStyleOptionViewItem option;
        // The option starts from the grid's own palette and font, so whatever differs after the
        // call comes from the delegate.
        option.initFrom(grid);
        delegate->ColoraGriglia(option, cell(row, field));
        return option;
    }

    void moveMouse(QWidget& area, QPoint position)
    {
        // Local and global positions are both given and no button is held, as for a plain move
        // over the widget.
        QMouseEvent move(QEvent::MouseMove, position, area.mapToGlobal(position), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&area, &move);
    }

    void hover(int row, QStringView field)
    {
        moveMouse(*grid->viewport(), grid->visualRect(cell(row, field)).center());
    }

    MouseOverTracker tracker;
    QTableView* grid = nullptr;
    GridCellDelegate* delegate = nullptr;
};

TEST_F(CellColoursTest, ReadOnlyColumnsAreGreyCurrentCellsSelectedOthersWhite)
{
    dm.CDSet_Ingressi.setRecNo(1);
    // NoUpdate makes the cell current without selecting it, so selection colours can only come
    // from the delegate.
    grid->selectionModel()->setCurrentIndex(cell(1, u"_Nome"), QItemSelectionModel::NoUpdate);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    const QColor grey = grid->palette().color(QPalette::Inactive, QPalette::Window);

    const QStyleOptionViewItem readOnly = colours(2, u"_ID");
    EXPECT_EQ(readOnly.backgroundBrush.color(), grey);
    EXPECT_EQ(readOnly.palette.color(QPalette::Text), QColor(Qt::black));
    const QStyleOptionViewItem plain = colours(2, u"_Msg1");
    EXPECT_EQ(plain.backgroundBrush.color(), QColor(Qt::white));
    EXPECT_EQ(plain.palette.color(QPalette::Text), QColor(Qt::black));
    EXPECT_FALSE(plain.state & QStyle::State_Selected);
    EXPECT_TRUE(colours(1, u"_Nome").state & QStyle::State_Selected)
        << "the current cell of an editable column keeps the selection colours";
    // Row 1 is current, yet its read-only cell stays grey, so the read-only colour wins over the
    // current cell.
    EXPECT_EQ(colours(1, u"_ID").backgroundBrush.color(), grey);
}

TEST_F(CellColoursTest, AHiddenColumnMovesNoColumnsColours)
{
    // The third column is the read-only one; the panel model hides the second.
    setColumnReadOnly(*grid, 0, false);
    // The expectations show that the read-only flag follows the logical column: _Msg1 turns grey
    // and _ID white even though a column before them is hidden.
    setColumnReadOnly(*grid, 2);
    grid->setColumnHidden(cell(1, u"_Nome").column(), true);
    const QColor grey = grid->palette().color(QPalette::Inactive, QPalette::Window);
    EXPECT_EQ(colours(2, u"_Msg1").backgroundBrush.color(), grey);
    EXPECT_EQ(colours(2, u"_ID").backgroundBrush.color(), QColor(Qt::white));
}

TEST_F(CellColoursTest, RowsTheUserSelectedKeepTheGridsOwnLook)
{
    select(*grid, dm.CDSet_Ingressi, 1, {1, 3});
    const QStyleOptionViewItem selected = colours(3, u"_Msg1");
    // A selected row's option gets no brush, which leaves the view's own selection painting in
    // place, while the unselected row 2 stays white.
    EXPECT_EQ(selected.backgroundBrush.style(), Qt::NoBrush);
    EXPECT_EQ(colours(2, u"_Msg1").backgroundBrush.color(), QColor(Qt::white));
}

TEST_F(CellColoursTest, TheRowUnderTheMouseIsSilverAndNavyBoldWhereEditable)
{
    dm.CDSet_Ingressi.setRecNo(1);
    // The mouse is over _Msg1, yet the whole of row 3 takes the hover colours, shown here by the
    // other columns.
    hover(3, u"_Msg1");
    const QStyleOptionViewItem editable = colours(3, u"_Nome");
    EXPECT_EQ(editable.backgroundBrush.color(), QColor(192, 192, 192));
    EXPECT_EQ(editable.palette.color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_TRUE(editable.font.bold());
    const QStyleOptionViewItem readOnly = colours(3, u"_ID");
    EXPECT_EQ(readOnly.backgroundBrush.color(), QColor(192, 192, 192));
    // A read-only cell under the mouse gets the silver fill but keeps the normal weight.
    EXPECT_FALSE(readOnly.font.bold());
    EXPECT_EQ(colours(2, u"_Nome").backgroundBrush.color(), QColor(Qt::white));
}

TEST_F(CellColoursTest, PaintingChangesNoWindowsFontOrPalette)
{
    dm.CDSet_Ingressi.setRecNo(2);
    grid->selectionModel()->setCurrentIndex(cell(2, u"_Msg1"), QItemSelectionModel::NoUpdate);
    hover(4, u"_Nome");
    const QFont windowFont = window.font();
    const QPalette windowPalette = window.palette();
    const QFont gridFont = grid->font();
    const QPalette gridPalette = grid->palette();
    // Grabbing paints the grid, so the comparisons below check that painting leaves fonts and
    // palettes as they were.
    const QImage image = grid->grab().toImage();
    EXPECT_EQ(window.font(), windowFont);
    EXPECT_EQ(window.palette(), windowPalette);
    EXPECT_EQ(grid->font(), gridFont);
    EXPECT_EQ(grid->palette(), gridPalette);

    // The colours reach the screen: a read-only cell's empty right end is grey.
    const QRect idCell = grid->visualRect(cell(5, u"_ID"));
    // Two pixels in from the right end of row 5's _ID cell, at its middle height, where the cell's
    // text is not expected to reach.
    const QPoint inViewport(idCell.right() - 2, idCell.center().y());
    // The grab covers the whole grid, headers included, so the point is moved from viewport to
    // grid coordinates and scaled by the image's pixel ratio.
    const QPoint inGrab = grid->viewport()->mapTo(grid, inViewport);
    EXPECT_EQ(image.pixelColor(inGrab * image.devicePixelRatio()),
              grid->palette().color(QPalette::Inactive, QPalette::Window));
}

TEST_F(CellColoursTest, TheTrackerCountsShownRowsFromTheTitleRowAndSetsTheCursor)
{
    QSignalSpy changes(&tracker, &MouseOverTracker::rowChanged);
    // Model row 9, the tenth row, is put at the top so that the shown rows and the model rows
    // differ.
    grid->scrollTo(grid->model()->index(9, 0), QAbstractItemView::PositionAtTop);
    ASSERT_EQ(grid->rowAt(0), 9);
    hover(12, u"_Msg1");
    // Row 12 counted from 1 is model row 11, the third shown after rows 9 and 10; the title row is
    // 0.
    EXPECT_EQ(tracker.row(), 3) << "the third row shown";
    EXPECT_EQ(tracker.grid(), grid);
    // isUnderMouse takes the model row counted from 0: 11 is under the mouse and 2 is not.
    EXPECT_TRUE(tracker.isUnderMouse(*grid, 11));
    EXPECT_FALSE(tracker.isUnderMouse(*grid, 2));
    EXPECT_EQ(grid->viewport()->cursor().shape(), Qt::PointingHandCursor);
    hover(12, u"_ID");
    // Moving to another cell of the same row emits no second rowChanged; only the cursor changes,
    // to the read-only one.
    EXPECT_EQ(changes.size(), 1) << "the same row again changes nothing";
    EXPECT_EQ(grid->viewport()->cursor().shape(), Qt::ForbiddenCursor) << "a read-only column";
    EXPECT_EQ(grid->verticalHeader()->viewport()->cursor().shape(), Qt::ForbiddenCursor);

    moveMouse(*grid->horizontalHeader()->viewport(), QPoint(5, 5));
    // Over the title row the tracker's row is expected to be 0, and that change emits the second
    // signal.
    EXPECT_EQ(tracker.row(), 0) << "the title row";
    EXPECT_EQ(changes.size(), 2);

    QTableView& other = addGrid(QStringLiteral("DBGrid15"), u"DataSource_Ingressi",
                                {QStringLiteral("_ID"), QStringLiteral("_Nome")});
    tracker.watch(other);
    other.show();
    moveMouse(*other.viewport(), other.visualRect(other.model()->index(0, 0)).center());
    EXPECT_EQ(tracker.grid(), &other);
    // The first cell of the second grid is its first shown row, so row 1.
    EXPECT_EQ(tracker.row(), 1);
    EXPECT_FALSE(tracker.isUnderMouse(*grid, 9)) << "only the grid last hovered has a row";
}

// ---- drop-down widths -----------------------------------------------------------------------

TEST(FitDropDownWidthTest, ANarrowComboListTakesItsWidestItemAndAScrollBarWhenItScrolls)
{
    const QString longest = QStringLiteral("una voce molto lunga della lista");
    for (const int items : {3, 15}) {
        SCOPED_TRACE(items);
        QComboBox combo;
        combo.addItem(longest);
        for (int i = 1; i < items; ++i)
            combo.addItem(QStringLiteral("voce"));
        combo.resize(60, 20);
        FitDropDownWidth(combo);
        // A scroll bar's width is added only when the items exceed maxVisibleItems, which Qt sets
        // to 10 by default: 15 items add it, 3 do not.
        const int scrollBar = items > combo.maxVisibleItems()
                                  ? combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                                  : 0;
        // A combo 60 pixels wide is too narrow for the longest item, so its list is expected to be
        // the item's width plus 28 plus any scroll bar.
        EXPECT_EQ(combo.view()->minimumWidth(),
                  QFontMetrics(combo.font()).horizontalAdvance(longest) + 28 + scrollBar);
    }
    QComboBox wide;
    wide.addItem(longest);
    wide.resize(1000, 20);
    FitDropDownWidth(wide);
    EXPECT_EQ(wide.view()->minimumWidth(), 0) << "a combo wide enough keeps its list";
}

TEST_F(GridKitTest, ALookupListIsFittedWithoutMovingItsTable)
{
    Table& users = dm.CDSet_Utenti;
    // Counts the characters of the longest _Nome among the users rows; the expected list width is
    // worked out from that count.
    int longest = 0;
    for (int row = 1; row <= users.recordCount(); ++row)
        longest =
            std::max(longest, static_cast<int>(valueAt(users, row, "_Nome").toString().size()));
    QComboBox lookup;
    const int scrollBar = lookup.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (const int controlWidth : {20, 900}) {
        SCOPED_TRACE(controlWidth);
        // Users' row 4 is made current on each pass to show that fitting reads every row without
        // leaving the table moved.
        users.setRecNo(4);
        lookup.resize(controlWidth, 20);
        FitDropDownWidth(lookup, users, u"_Nome");
        EXPECT_EQ(users.recNo(), 4);
        // The expected width is 6 pixels per character plus 8 plus a scroll bar, but never less
        // than the control. For example, a longest name of 10 characters gives 68 plus the scroll
        // bar for the 20-pixel control, while the 900-pixel control gives 900 whenever 900 is the
        // larger.
        EXPECT_EQ(lookup.view()->minimumWidth(),
                  std::max(6 * longest + 8 + scrollBar, controlWidth));
    }
}

} // namespace
} // namespace kvr::test
