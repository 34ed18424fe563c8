/*
 * Checks that shapeMainWindow sets up the real TForm6 window for each panel type. Tabs, grid
 * columns, group boxes, check boxes and the radio group are reached by object name and compared
 * with a list of shown or hidden values. Other tests check that column widths carry over from
 * model columns, that shaping does not depend on earlier types, and how PageTabWidget arranges its
 * tabs in rows. The fixture builds the window over the installation fixture, shows its pages, then
 * adds the Gorm data set. state() reads the shaped elements in one fixed order, so each case is a
 * single row of S and H.
 */
#include "recording_main_window_dialogs.h"
#include "support/new_installation_fixture.h"

#include "engine/link_state.h"
#include "main/main_window.h"
#include "main/page_tab_widget.h"
#include "registry/first_pages.h"
#include "registry/main_window_shaping.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kvr::test {
namespace {

// The real main window over a catalogue with one installation.
class MainWindowShapingTest : public NewInstallationTest
{
protected:
    void SetUp() override
    {
        NewInstallationTest::SetUp();
        // The window gets empty commands and dialogs that record what they are asked.
        window = std::make_unique<TForm6>(link, MainWindowCommands{}, dialogs);
        window->showPages(dm);
        dm.AddDataSet(Gorm);
    }

    void TearDown() override
    {
        // The window is destroyed before NewInstallationTest::TearDown runs, while the fixture
        // data it was built over still exists.
        window.reset();
        NewInstallationTest::TearDown();
    }

    template <typename T> T& element(const char* name)
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        // A missing name throws, so a renamed element fails the test instead of being read as
        // hidden.
        if (found == nullptr)
            throw std::runtime_error(std::string("the main window has no ") + name);
        return *found;
    }

    bool tabShown(const char* pages, int page)
    {
        return element<QTabWidget>(pages).isTabVisible(page);
    }
    bool shown(const char* name) { return !element<QWidget>(name).isHidden(); }
    bool enabled(const char* name) { return element<QWidget>(name).isEnabled(); }

    int section(const char* grid, int column)
    {
        // Columns are given by visual position and mapped to the header's logical index, so a
        // moved section is still found by where it stands.
        return element<QTableView>(grid).horizontalHeader()->logicalIndex(column);
    }
    // Columns first to last all shown (true) or all hidden (false); fails on a mix.
    bool columnsShown(const char* grid, int first, int last)
    {
        QTableView& view = element<QTableView>(grid);
        const bool firstShown = !view.isColumnHidden(section(grid, first));
        // A mix is reported as a failure for each differing column, while the return value follows
        // the first column.
        for (int column = first + 1; column <= last; ++column)
            EXPECT_EQ(!view.isColumnHidden(section(grid, column)), firstShown)
                << grid << " column " << column;
        return firstShown;
    }
    int width(const char* grid, int column)
    {
        return element<QTableView>(grid).horizontalHeader()->sectionSize(section(grid, column));
    }
    void setWidth(const char* grid, int column, int pixels)
    {
        element<QTableView>(grid).horizontalHeader()->resizeSection(section(grid, column), pixels);
    }

    // Every element the panel type decides, in the order of the shaping.
    QList<bool> state()
    {
        return {tabShown("PageControl2", 1),
                columnsShown("DBGrid3", 3, 6),
                shown("GroupBox70") && shown("Splitter2"),
                columnsShown("DBGrid6", 8, 11),
                columnsShown("DBGrid26", 6, 9),
                columnsShown("DBGrid15", 4, 4),
                columnsShown("DBGrid15", 11, 11),
                tabShown("PageControl", 14),
                tabShown("PageControl_FPT", 1),
                enabled("DBCheckBox36"),
                enabled("DBCheckBox37"),
                shown("GroupBox37"),
                enabled("DBCheckBox38"),
                shown("GroupBox55"),
                enabled("DBCheckBox10"),
                enabled("DBCheckBox9"),
                shown("GroupBox45"),
                shown("GroupBox80"),
                shown("GroupBox105"),
                shown("GroupBox104"),
                shown("DBRadioGroup1")};
    }

    LinkState link;
    RecordingMainWindowDialogs dialogs;
    std::unique_ptr<TForm6> window;
};

// Short names so each case's state fits on one line.
constexpr bool S = true;
constexpr bool H = false;

TEST_F(MainWindowShapingTest, EachPanelTypeShowsWhatItsPanelHas)
{
    const struct
    {
        int type;
        QList<bool> state;
    } cases[] = {
        {10, {S, S, S, H, H, S, S, S, S, H, H, S, S, S, S, S, S, S, H, H, S}},
        {11, {S, S, S, H, H, S, S, S, S, H, H, S, S, S, S, S, S, S, H, H, S}},
        {12, {S, S, S, S, S, S, S, S, S, H, H, S, S, S, S, S, S, S, H, H, S}},
        {1, {S, S, H, S, S, S, H, H, H, S, S, H, S, H, H, H, S, S, S, S, H}},
        {2, {S, S, H, H, H, S, H, H, H, S, S, H, S, H, H, H, S, S, S, S, H}},
        {5, {S, S, H, H, H, S, H, S, S, H, H, H, H, S, S, S, S, S, S, S, H}},
        {6, {H, H, S, H, H, H, S, S, S, H, H, H, H, S, S, S, H, H, H, H, S}},
        {9, {H, H, S, H, H, S, S, S, S, H, H, H, H, S, S, S, H, H, H, H, S}},
        {0, {S, S, H, S, S, S, H, H, H, S, S, H, S, H, S, H, S, S, S, S, H}},
        {13, {S, S, H, S, S, S, H, H, H, S, S, H, S, H, S, H, S, S, S, S, H}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // All cases shape the same window one after another.
        shapeMainWindow(*window, c.type);
        EXPECT_EQ(state(), c.state);
    }
}

TEST_F(MainWindowShapingTest, AnInstallationLooksTheSameWhateverWasOpenedBefore)
{
    shapeMainWindow(*window, 12);
    const QList<bool> fresh = state();
    // Each earlier type is followed by 12 again, which must give the state it gave on its own.
    for (const int before : {6, 9, 1, 0}) {
        SCOPED_TRACE(before);
        shapeMainWindow(*window, before);
        shapeMainWindow(*window, 12);
        EXPECT_EQ(state(), fresh);
    }

    shapeMainWindow(*window, 10);
    shapeMainWindow(*window, 1);
    // Type 10 shows GroupBox37 and type 1 must hide it again.
    EXPECT_FALSE(shown("GroupBox37")) << "VIVA VOCE belongs to the current models only";
}

TEST_F(MainWindowShapingTest, ShownColumnsTakeTheWidthOfTheirModelColumn)
{
    // Widths are set on model columns before shaping; type 1 shows DBGrid6 columns 8 to 11,
    // DBGrid15 column 4 and DBGrid3 columns 3 to 6, which must take 77, 33 and 44.
    setWidth("DBGrid6", 7, 77);
    setWidth("DBGrid15", 3, 33);
    setWidth("DBGrid3", 2, 44);
    shapeMainWindow(*window, 1);
    for (int column = 8; column <= 11; ++column)
        EXPECT_EQ(width("DBGrid6", column), 77) << column;
    EXPECT_EQ(width("DBGrid15", 4), 33);
    for (int column = 3; column <= 6; ++column)
        EXPECT_EQ(width("DBGrid3", column), 44) << column;
}

TEST_F(MainWindowShapingTest, TypeTwelveShowsThePartialsAtTheWidthTheyWereLeftWith)
{
    // Type 4 hides the inputs' partials 5 to 8 but gives them the width of partial 4.
    setWidth("DBGrid26", 5, 66);
    shapeMainWindow(*window, 4);
    ASSERT_FALSE(columnsShown("DBGrid26", 6, 9));
    // A width set on partial 4 after the hiding must not reach the hidden columns, which keep the
    // 66 they were given.
    setWidth("DBGrid26", 5, 90);
    shapeMainWindow(*window, 12);
    ASSERT_TRUE(columnsShown("DBGrid26", 6, 9));
    for (int column = 6; column <= 9; ++column)
        EXPECT_EQ(width("DBGrid26", column), 66) << column;
}

TEST_F(MainWindowShapingTest, OtherTypesLeaveTheSirenColumnAsItWas)
{
    for (const int before : {6, 1}) {
        SCOPED_TRACE(before);
        shapeMainWindow(*window, before);
        // Whatever the earlier type left in the siren column, type 0 must leave it as it is.
        const bool siren = columnsShown("DBGrid15", 4, 4);
        shapeMainWindow(*window, 0);
        EXPECT_EQ(columnsShown("DBGrid15", 4, 4), siren);
    }
}

// Columns shown or hidden by the shaping leave no blank part of the grid behind, and what the
// grid cannot hold is reached by scrolling sideways.
TEST_F(MainWindowShapingTest, ColumnsFillTheGridAgainAfterTheShaping)
{
    // The window is shown at the first-run size so the viewport has a real width.
    window->resize(1190, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTableView& users = element<QTableView>("DBGrid6");
    // The total width of the visible sections.
    const auto columnsWidth = [&users] {
        int total = 0;
        for (int column = 0; column < users.horizontalHeader()->count(); ++column)
            if (!users.isColumnHidden(column))
                total += users.horizontalHeader()->sectionSize(column);
        return total;
    };
    for (const int type : {12, 10, 12, 11}) {
        SCOPED_TRACE(type);
        shapeMainWindow(*window, type);
        // Lets the queued layout run so the scroll bar range matches the new columns.
        QApplication::processEvents(); // the scroll bar follows the columns
        const int shown = users.viewport()->width();
        EXPECT_GE(columnsWidth(), shown);
        // The scroll bar has a range exactly when the columns are wider than the viewport.
        EXPECT_EQ(users.horizontalScrollBar()->maximum() > 0, columnsWidth() > shown)
            << "what the grid cannot hold is reached by scrolling";
    }
}

// The tabs a page control shows, with where they stand.
QList<QRect> shownTabAreas(const PageTabWidget& pages)
{
    QList<QRect> areas;
    // Visible tabs in index order.
    for (int index = 0; index < pages.count(); ++index)
        if (pages.isTabVisible(index))
            areas << pages.tabArea(index);
    return areas;
}

// At the size of a first start, every tab each model shows is in sight and whole: the tabs take
// as many rows as they need, none behind scroll arrows.
TEST_F(MainWindowShapingTest, EveryTabIsInSightAtTheFirstSize)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    PageTabWidget& pages = *window->pageControl();
    QTabBar& bar = *pages.tabBar();
    for (const int type : {10, 11, 12}) {
        SCOPED_TRACE(type);
        shapeMainWindow(*window, type);
        QApplication::processEvents();
        QList<QRect> seen;
        for (int index = 0; index < pages.count(); ++index) {
            if (!pages.isTabVisible(index))
                continue;
            const QRect area = pages.tabArea(index);
            // Each visible tab lies inside the bar, is at least as wide as its text and overlaps
            // no earlier tab.
            EXPECT_TRUE(bar.rect().contains(area)) << pages.tabText(index).toStdString();
            EXPECT_GE(area.width(), bar.fontMetrics().horizontalAdvance(pages.tabText(index)));
            for (const QRect& other : seen)
                EXPECT_FALSE(other.intersects(area)) << pages.tabText(index).toStdString();
            seen << area;
        }
        // A bar taller than one tab means the tabs wrapped onto several rows.
        EXPECT_GT(bar.height(), seen.front().height()) << "more than one row at this size";
        // No child of the tab bar, such as scroll arrows, may be visible.
        for (const QWidget* arrow : bar.findChildren<QWidget*>())
            EXPECT_FALSE(arrow->isVisible());
    }
}

TEST_F(MainWindowShapingTest, ATabPickedOnAnUpperRowComesDownToItsPage)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    PageTabWidget& pages = *window->pageControl();
    // The first tab whose area starts at the bar's top; the loop relies on such a tab existing.
    int upper = 0;
    while (pages.tabArea(upper).top() != 0)
        ++upper;
    // The picked tab must not already be current, or the move would prove nothing.
    ASSERT_NE(upper, pages.currentIndex());
    QSignalSpy picked(&pages, &PageTabWidget::pagePicked);

    QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabArea(upper).center());

    EXPECT_EQ(pages.currentIndex(), upper);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toInt(), upper);
    // The picked tab's row now sits at the bottom of the bar, next to the page.
    EXPECT_EQ(pages.tabArea(upper).bottom(), pages.tabBar()->rect().bottom());
}

TEST_F(MainWindowShapingTest, AWideWindowKeepsTheTabsOnOneRowAtTheirOwnWidths)
{
    window->resize(3000, 732);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    PageTabWidget& pages = *window->pageControl();
    const QList<QRect> areas = shownTabAreas(pages);
    for (const QRect& area : areas)
        EXPECT_EQ(area.top(), 0);
    EXPECT_EQ(pages.tabBar()->height(), areas.front().height());
    // The last tab ends before the bar's right edge, so the tabs keep their own widths.
    EXPECT_LT(areas.back().right() + 1, pages.tabBar()->width()) << "not stretched";
}

TEST_F(MainWindowShapingTest, FirstPagesComeToTheFrontWithTheirCommands)
{
    window->show();
    PageTabWidget& pages = *window->pageControl();
    QTabBar& tabs = *pages.tabBar();
    // The test page is brought forward first; its command 4 must be enabled there.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, pages.tabArea(TForm6::TestPage).center());
    ASSERT_EQ(pages.currentIndex(), TForm6::TestPage);
    ASSERT_TRUE(window->action(4)->isEnabled());
    QTabWidget& contactId = element<QTabWidget>("PageControl_FPT");
    // Tab 1 of PageControl_FPT is shown and made current, so showFirstPages has a page to move
    // away from.
    contactId.setTabVisible(1, true);
    contactId.setCurrentIndex(1);

    showFirstPages(*window);
    EXPECT_EQ(pages.currentWidget()->objectName(), QStringLiteral("TabSheet4"));
    EXPECT_EQ(contactId.currentWidget()->objectName(), QStringLiteral("TabSheet24"));
    EXPECT_FALSE(window->action(4)->isEnabled()) << "the commands follow the page shown";
    // These commands must be enabled on the first pages.
    for (const int action : {5, 6, 8, 18})
        EXPECT_TRUE(window->action(action)->isEnabled()) << action;
    // The highlight colour marks the first tab of both bars and no longer marks the tabs that were
    // current before.
    const QColor highlight = tabs.palette().color(QPalette::Highlight);
    EXPECT_EQ(tabs.tabTextColor(0), highlight);
    EXPECT_NE(tabs.tabTextColor(TForm6::TestPage), highlight);
    EXPECT_EQ(contactId.tabBar()->tabTextColor(0), highlight);
    EXPECT_NE(contactId.tabBar()->tabTextColor(1), highlight);
}

} // namespace
} // namespace kvr::test
