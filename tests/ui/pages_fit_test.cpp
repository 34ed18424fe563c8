#include "page_window_fixture.h"
#include "shown_columns.h"
#include "whole_titles.h"

#include "grid/shown_texts.h"
#include "panel/panel_models.h"
#include "registry/main_window_shaping.h"
#include "texts/lookup_lists.h"

#include "dataset/field.h"

#include <QLineEdit>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kvr::test {
namespace {

// The size of the main window at the program's first start.
constexpr QSize FirstRunSize(1190, 800);

// A name as an installer types it, as long as the panel keeps a name.
const QString LongName = QStringLiteral("AUTORIMESSA NORD");

// The first row of the grid gets in each column a user types into a name as long as the panel
// keeps one; lists keep the values of a new installation.
void seedLongNames(QTableView& grid)
{
    DataSource* source = gridDataSource(grid);
    if (source == nullptr || source->rowCount() == 0)
        return;
    Table& table = source->table();
    table.first();
    for (const int section : shownSections(grid)) {
        Field* field = fieldOfModelColumn(grid, section);
        if (field == nullptr || field->type() != FieldType::String)
            continue;
        const QString& mask = field->def().editMask;
        if (!mask.isEmpty() && !mask.contains(u'C'))
            continue; // a number, a time or a code, whose mask sets its length
        const std::unique_ptr<QWidget> editor(grid.itemDelegate()->createEditor(
            grid.viewport(), QStyleOptionViewItem(), grid.model()->index(0, section)));
        if (qobject_cast<QLineEdit*>(editor.get()) == nullptr)
            continue; // the program's own text, or a list's
        table.edit();
        field->setAsString(LongName.left(field->def().size));
        table.post();
    }
}

// The first input gets the widest of the functions, as a user picks it in its list.
void pickWidestFunction(TDM& dm, const QTableView& inputs)
{
    QFont bold = inputs.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    QString widest;
    for (const QString& function : lookupLists().InputFunctionTexts)
        if (metrics.horizontalAdvance(function) > metrics.horizontalAdvance(widest))
            widest = function;
    Table& table = dm.CDSet_Ingressi;
    table.first();
    table.edit();
    table.fieldByName(u"_FuncIngresso").setAsString(widest);
    table.post();
}

// An output driven by the inputs shows the inputs it is linked to; one driven by user codes
// the users.
void driveFirstOutputBy(TDM& dm, QStringView code)
{
    const LookupLists& lists = lookupLists();
    Table& outputs = dm.CDSet_Uscite;
    outputs.first();
    outputs.edit();
    outputs.fieldByName(u"_FunzioneUscita")
        .setAsString(lists.OutputFunctionTexts1.at(lists.OutputFunctionCodes1.indexOf(code)));
    outputs.post();
    QApplication::processEvents();
}

class PagesFitTest : public PageWindowTest
{
protected:
    void openSeeded(ModelIndex model, QStringView outputFunction)
    {
        const int panelType = PanelModelCodes().at(model);
        dm.AddDataSet(model);
        dm.SetPanelLimits(panelType);
        shapeMainWindow(window, panelType);
        driveFirstOutputBy(dm, outputFunction);
        for (QTableView* grid : window.findChildren<QTableView*>())
            seedLongNames(*grid);
        pickWidestFunction(dm, grid(u"DBGrid15"));
    }

    void showAt(const QSize& size)
    {
        window.resize(size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The width of every grid a user sees, each with its page and sub-page in front.
    QMap<QString, int> shownGridWidths()
    {
        QMap<QString, int> widths;
        for (QTableView* shown : window.findChildren<QTableView*>()) {
            showWidget(*shown);
            if (shown->isVisible() && shown->width() > 0)
                widths.insert(shown->objectName(), shown->width());
        }
        return widths;
    }

    // Every grid the user sees once its page and sub-page are in front, with its page's name.
    void checkEveryShownGrid()
    {
        for (QTableView* shown : window.findChildren<QTableView*>()) {
            if (shown->model() == nullptr)
                continue;
            showWidget(*shown);
            QApplication::processEvents(); // the header takes its height
            if (!shown->isVisible() || shown->width() == 0)
                continue; // a page or a panel the model does not have, or a grid for clicks
            SCOPED_TRACE(shown->objectName().toStdString());
            checkColumnsInView(*shown);
        }
    }

    static void checkColumnsInView(QTableView& grid)
    {
        const QHeaderView& header = *grid.horizontalHeader();
        const int viewport = grid.viewport()->width();
        for (const int section : shownSections(grid)) {
            const std::string title =
                grid.model()->headerData(section, Qt::Horizontal).toString().toStdString();
            SCOPED_TRACE('"' + title + '"');
            const int left = header.sectionViewportPosition(section);
            const int width = header.sectionSize(section);
            EXPECT_TRUE(left >= 0 && left + width <= viewport)
                << "it spans " << left << " to " << left + width << " of a viewport " << viewport
                << " wide";
            if (!header.isHidden()) {
                EXPECT_TRUE(titleIsWhole(header, section));
            }
            EXPECT_TRUE(valuesAreWhole(grid, section));
        }
        EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
    }

    // Whether every text the column's cells draw, in its own font from where it is drawn, ends
    // before the style's margin at the cell's right edge, as wide as the text is laid out: a
    // fraction of a pixel more and the style ends it with an ellipsis.
    static ::testing::AssertionResult valuesAreWhole(const QTableView& grid, int section)
    {
        const int cell = grid.horizontalHeader()->sectionSize(section) - (grid.showGrid() ? 1 : 0);
        const int room = cell - cellTextMargin(grid);
        QString cut;
        int needed = 0;
        ShownTexts texts([&](const QString& text, const QFont& font, int indent) {
            const int end =
                indent + static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
            if (end > room && end > needed) {
                cut = text;
                needed = end;
            }
        });
        for (int row = 0; row < grid.model()->rowCount(); ++row)
            addShownTexts(grid, grid.model()->index(row, section), texts);
        if (cut.isEmpty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << '"' << cut.toStdString() << "\" ends at " << needed
                                             << " pixels where its cells have " << room;
    }
};

// At the size of a first start, on every model, every page and sub-page shows every column of
// its grids whole, with values as long as the user can give them: titles take more lines, and
// the page's panes share the width by what their grids need, before anything scrolls sideways.
TEST_F(PagesFitTest, AtTheFirstRunSizeEveryColumnOfEveryGridIsInView)
{
    const struct
    {
        ModelIndex model;
        QStringView outputFunction; // what drives the first output: its panel below the outputs
    } cases[] = {
        {Tarn, u"I"}, {Tarn, u"U"}, {Feld, u"I"}, {Feld, u"U"}, {Gorm, u"I"}, {Gorm, u"U"},
    };
    window.showPages(dm);
    for (const auto& c : cases) {
        SCOPED_TRACE(PanelModelNames().at(c.model).toStdString() + " output by " +
                     c.outputFunction.toString().toStdString());
        openSeeded(c.model, c.outputFunction);
        showAt(FirstRunSize);
        checkEveryShownGrid();
    }
}

// A window whose pages are made while an installation is open fits its columns to what the pages
// draw in them, not to what the grids showed before the pages took over their cells.
TEST_F(PagesFitTest, PagesMadeOverAnOpenInstallationFitWhatTheyDraw)
{
    dm.AddDataSet(Gorm);
    dm.SetPanelLimits(PanelModelCodes().at(Gorm));
    window.showPages(dm);
    shapeMainWindow(window, PanelModelCodes().at(Gorm));
    showAt(FirstRunSize);
    checkEveryShownGrid();
}

// A large window gives its room to the grids of every page, but for the list of the days, whose
// short names need no more than they had.
TEST_F(PagesFitTest, ALargeWindowWidensEveryGridButTheListOfDays)
{
    window.showPages(dm);
    openSeeded(Gorm, u"I");
    showAt(FirstRunSize);
    const QMap<QString, int> before = shownGridWidths();
    showAt(QSize(1920, 1080));
    const QMap<QString, int> after = shownGridWidths();
    ASSERT_EQ(after.keys(), before.keys());
    for (auto width = after.cbegin(); width != after.cend(); ++width) {
        if (width.key() == u"DBGrid33")
            EXPECT_EQ(width.value(), before.value(width.key())) << "the days";
        else
            EXPECT_GT(width.value(), before.value(width.key())) << width.key().toStdString();
    }
}

} // namespace
} // namespace kvr::test
