/*
 * Tests the main window's page grids, check boxes, radio group, group boxes and splitters, with
 * the window bound to the catalogue before a Gorm installation is added. Each test finds its
 * widgets by object name through the fixture's `child`, which throws when a name is absent, so a
 * renamed widget ends the test. Many tests change data only through `edit`, `setValue` and `post`
 * on the tables, and then check what the grids show. The helpers `numbered` and `shownFields`
 * build and read column lists in column order. `RowsAskedFor` is put under a grid's proxy to
 * record which rows the grid reads.
 */
#include "engine/link_state.h"
#include "front_pages.h"
#include "fields/field_check_box.h"
#include "fields/field_radio_group.h"
#include "grid/column_measures.h"
#include "grid/grid_cell_delegate.h"
#include "grid/grid_fields.h"
#include "grid/mouse_over_tracker.h"
#include "main/main_window.h"
#include "main/page_tab_widget.h"
#include "recording_main_window_dialogs.h"
#include "registry/main_window_shaping.h"
#include "shown_columns.h"
#include "support/new_installation_fixture.h"
#include "whole_titles.h"

#include "dataset/data_source.h"
#include "dataset/field.h"
#include "panel/panel_models.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace kvr {
namespace {

// Builds `text` followed by each number from `first` to `last` inclusive, e.g. ("_Pz", 1, 3) gives
// _Pz1, _Pz2, _Pz3; the list is empty when `first` exceeds `last`.
QStringList numbered(const QString& text, int first, int last)
{
    QStringList texts;
    for (int number = first; number <= last; ++number)
        texts << text + QString::number(number);
    return texts;
}

// Gives the field name of each grid column in column order, and "(none)" for a column with no
// field, so a test can find an unbound column by that text.
QStringList shownFields(const QTableView& grid)
{
    QStringList fields;
    for (int column = 0; column < gridColumnCount(grid); ++column) {
        const Field* field = columnField(grid, column);
        fields << (field ? field->fieldName() : QStringLiteral("(none)"));
    }
    return fields;
}

// Notes the rows whose texts are read.
class RowsAskedFor : public QIdentityProxyModel
{
public:
    // Records the row of each display-text read and then forwards the call unchanged; reads for
    // other roles are not recorded.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            rows.insert(index.row());
        return QIdentityProxyModel::data(index, role);
    }
    // Mutable because `data` is const; the set folds repeated reads of one row into one entry, and
    // a test clears it before the reads it wants to count.
    mutable QSet<int> rows;
};

using test::shownSections;
using test::shownTitles;

// The window as the program builds it: before the catalogue, then bound to it; then a GORM
// installation is created, as the registry does after start.
class PageGridsTest : public test::NewInstallationTest
{
protected:
    // The pages are bound to `dm` before the installation exists, so the grids must pick up the
    // rows added afterwards, as they do after the registry creates one.
    void SetUp() override
    {
        NewInstallationTest::SetUp();
        window.showPages(dm);
        dm.AddDataSet(test::Gorm);
    }

    // Searches the window's descendants recursively for the type and name; a missing widget throws
    // with its name instead of giving a null reference.
    template <typename T> T& child(const QString& name)
    {
        T* found = window.findChild<T*>(name);
        if (!found)
            throw std::runtime_error(name.toStdString());
        return *found;
    }
    QTableView& grid(const QString& name) { return child<QTableView>(name); }
    QWidget& sheet(const QString& name) { return child<QWidget>(name); }

    // Brings a tab sheet to the front, with the sub-page control it belongs to.
    void showSheet(const QString& name) { showWidget(sheet(name)); }

    // Brings the sheets a widget stands on to the front.
    static void showWidget(QWidget& shown)
    {
        test::bringPagesToFront(shown);
    }

    // Waits until the window is exposed, so sizes and header layouts read afterwards are the ones
    // really shown.
    void showWindow(int width, int height)
    {
        window.resize(width, height);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The `_Nome` of the first eight rows of the table.
    static QStringList firstEightNames(const Table& table)
    {
        QStringList names;
        for (int row = 1; row <= 8; ++row)
            names << test::valueAt(table, row, "_Nome").toString();
        return names;
    }
    // The first eight phone-book names, which are the expected titles over DBGrid32's phone
    // columns.
    QStringList phoneNames() { return firstEightNames(dm.CDSet_Phone); }

    // Looks the field up in the shared parameters table, so a test can compare a widget's field
    // with it by address.
    Field& parameter(const char* name)
    {
        return dm.CDSet_ParVari.fieldByName(QString::fromLatin1(name));
    }

    // Declared before `window`, which holds them, so they are built before it and destroyed after
    // it.
    LinkState link;
    test::RecordingMainWindowDialogs dialogs;
    TForm6 window{link, {}, dialogs};
};

// One grid's expectation: the sheet that must contain it, and its field names and titles in column
// order.
struct GridCase
{
    QString grid;
    QString sheet;
    QStringList fields;
    QStringList titles;
};

TEST_F(PageGridsTest, GridsStandOnTheirSheetsShowingTheirFieldsUnderTheirTitles)
{
    const QString number = QStringLiteral("N°");
    const QStringList partials = numbered(QStringLiteral("PARZIALI "), 1, 8);
    // Titles pair with fields position by position, e.g. DBGrid6 has 4 + 8 + 4 = 16 fields and 16
    // titles.
    const GridCase cases[] = {
        {"DBGrid6", "TabSheet4",
         QStringList{"_ID", "_Nome", "_Codice", "_TipolUtenti"} + numbered("_Pz", 1, 8) +
             numbered("_Grp", 1, 4),
         QStringList{number, "NOME UTENTE", "CODICE", "PRIVILEGI"} + partials +
             numbered(QStringLiteral("GRUPPO "), 1, 4)},
        {"DBGrid15",
         "TabSheet16",
         {"_ID", "_Nome", "_FuncIngresso", "_TipoIngresso", "_AttSirIngresso", "_TimeInIngresso",
          "_ImpulsiIngresso", "_BuzzTast", "_Test", "_BloccoEx", "_AutoEx", "_TipoNc",
          "_Reinclusion"},
         {number, "ETICHETTA", "FUNZIONI", "TIPO", "ABILITA SIRENE", "TEMPO INGRESSO",
          "IMPULSI ALLARME", "BUZZER", "TEST", "BLOCCO ESCLUSIONE", "AUTO ESCLUSIONE",
          QStringLiteral("POLARITà"), "REINCLUSIONE"}},
        {"DBGrid26", "TabSheet18",
         QStringList{"_ID", "_Nome"} + numbered("_Pz", 1, 8) + QStringList{"_LinkUser"},
         QStringList{number, "ETICHETTA"} + partials + QStringList{"UTENTI ASSOCIATI"}},
        {"DBGrid3",
         "TabSheet29",
         {"_ID", "_Nome", "_Tel", "_ConfermaRisposta", "_AccessoDiretto", "_ResetAutomatico",
          "_TelProg"},
         {number, "ETICHETTA", "NUMERI", "CONFERMA RISPOSTA", "ACCESSO DIRETTO MENU",
          "RESET CODA CHIAMATE", "TEL PROG."}},
        // The exclusion flags are titled with the names of the periods.
        {"DBGrid34", "TabSheet13",
         QStringList{"_ID", "_Nome", "_Ora"} + numbered("_DataEscusione", 1, 8),
         QStringList{number, "TIMER", "ORA"} + numbered("PERIODO", 1, 8)},
        // Receiver k's name stands over the events' receiver column k.
        {"DBGrid31", "TabSheet24",
         QStringList{"_ID", "_Nome", "_CodiceIDC"} + numbered("_Tel", 1, 8),
         QStringList{number, "EVENTI", "CODICE IDC"} + firstEightNames(dm.CDSet_ContactID)},
        // Each title stands over the field it names: the events over their names, phone k over
        // its own column, named after the phone book's phone k.
        {"DBGrid32", "TabSheet11", QStringList{"_ID", "_Nome"} + numbered("_Tel", 1, 8),
         QStringList{number, "EVENTO"} + phoneNames()},
        // The LEDs' names stand under the current socket's name.
        {"DBGrid28", "TabSheet26", QStringList{"_Nome"} + numbered("_Led", 1, 4),
         QStringList{test::valueAt(dm.CDSet_Prese, dm.CDSet_Prese.recNo(), "_Nome").toString()} +
             numbered(QStringLiteral("LED "), 1, 4)},
        {"DBGrid20", "TabSheet2", {"_ID", "_Nome"}, {number, "INGRESSI ASSOCIATI"}},
    };
    for (const GridCase& expected : cases) {
        SCOPED_TRACE(expected.grid.toStdString());
        const QTableView& shown = grid(expected.grid);
        // The grid must lie under its sheet, and both lists must match in length and order.
        EXPECT_TRUE(sheet(expected.sheet).isAncestorOf(&shown));
        EXPECT_EQ(shownFields(shown), expected.fields);
        EXPECT_EQ(shownTitles(shown), expected.titles);
    }
}

TEST_F(PageGridsTest, EveryPageGridIsBoundAndColouredLikeTheOthers)
{
    // `grid` throws for an absent name, so reaching the final check means all 43 names from
    // DBGrid2 to DBGrid44 were found.
    int pageGrids = 0;
    for (int number = 2; number <= 44; ++number) {
        const QString name = QStringLiteral("DBGrid%1").arg(number);
        SCOPED_TRACE(name.toStdString());
        const QTableView& shown = grid(name);
        ++pageGrids;
        // Each page grid needs a data source, at least two columns, a field behind every column
        // and the shared cell delegate.
        ASSERT_NE(gridDataSource(shown), nullptr);
        EXPECT_GE(gridColumnCount(shown), 2);
        EXPECT_FALSE(shownFields(shown).contains(QStringLiteral("(none)")));
        EXPECT_NE(qobject_cast<GridCellDelegate*>(shown.itemDelegate()), nullptr);
    }
    EXPECT_EQ(pageGrids, 43);
}

TEST_F(PageGridsTest, FittingKeepsEveryColumnButTheFirstAtLeastSixteenPixelsWide)
{
    // Reads each column's field tag; `columnField` is dereferenced, so every column must have a
    // field.
    const auto tagsOf = [this](const QString& name) {
        QList<int> tags;
        const QTableView& shown = grid(name);
        for (int column = 0; column < gridColumnCount(shown); ++column)
            tags << columnField(shown, column)->tag();
        return tags;
    };
    // The row-number column keeps tag 0 and the others carry 16, e.g. DBGrid15's 13 columns give
    // one 0 and twelve 16s.
    EXPECT_EQ(tagsOf("DBGrid15"), QList<int>{0} + QList<int>(12, 16));
    EXPECT_EQ(tagsOf("DBGrid28"), QList<int>{0} + QList<int>(4, 16));
    // The vocabulary and the adaptation keep the widths their columns have.
    EXPECT_EQ(tagsOf("DBGrid43"), QList<int>(2, 0));
    EXPECT_EQ(tagsOf("DBGrid44"), QList<int>(3, 0));

    // DBGrid1 gets its columns only once the log source is given, then shows 7 columns: one 0 and
    // six 16s.
    window.setEventLogSource(dm.dataSource(u"DataSource_Log"));
    EXPECT_EQ(tagsOf("DBGrid1"), QList<int>{0} + QList<int>(6, 16));
}

TEST_F(PageGridsTest, GridsShowTheInstallationsRowsAndFollowTheirParentRow)
{
    const QTableView& inputs = grid("DBGrid15");
    ASSERT_GT(dm.CDSet_Ingressi.recordCount(), 0);
    EXPECT_EQ(inputs.model()->rowCount(), dm.CDSet_Ingressi.recordCount());
    EXPECT_EQ(grid("DBGrid6").model()->rowCount(), dm.CDSet_Utenti.recordCount());
    // Section `at(1)` is the second shown column, which here holds the input's name.
    const QModelIndex firstName = inputs.model()->index(0, shownSections(inputs).at(1));
    EXPECT_EQ(firstName.data().toString(), QStringLiteral("ZONA 1"));

    // A timer of the first day is marked; picking the second day in the days grid shows that
    // day's timers, picking the first again shows the mark.
    QTableView& days = grid("DBGrid33");
    // The first timer of the first day is renamed through the table, then read back through the
    // grid.
    const QTableView& timers = grid("DBGrid34");
    const int timerName = shownSections(timers).at(1);
    ASSERT_GE(days.model()->rowCount(), 2);
    days.setCurrentIndex(days.model()->index(0, shownSections(days).at(1)));
    dm.CDSet_Time_Timers.first();
    dm.CDSet_Time_Timers.edit();
    dm.CDSet_Time_Timers.fieldByName(u"_Nome").setValue(QStringLiteral("SEGNATO"));
    dm.CDSet_Time_Timers.post();
    ASSERT_EQ(timers.model()->index(0, timerName).data().toString(), QStringLiteral("SEGNATO"));

    // With the second day current, the timers table holds that day's timers, and the grid must
    // show that many rows without the mark.
    days.setCurrentIndex(days.model()->index(1, shownSections(days).at(1)));
    EXPECT_EQ(timers.model()->rowCount(), dm.CDSet_Time_Timers.recordCount());
    EXPECT_NE(timers.model()->index(0, timerName).data().toString(), QStringLiteral("SEGNATO"));

    // Back on the first day the mark is shown again, so the posted edit was kept and not lost on
    // the switch.
    days.setCurrentIndex(days.model()->index(0, shownSections(days).at(1)));
    EXPECT_EQ(timers.model()->index(0, timerName).data().toString(), QStringLiteral("SEGNATO"));
}

// Expected selection mode and behaviour of one grid.
struct SelectionCase
{
    QString grid;
    QAbstractItemView::SelectionMode mode;
    QAbstractItemView::SelectionBehavior behaviour;
};

TEST_F(PageGridsTest, GridsSelectRowsAndCellsAsTheirPagesNeed)
{
    const SelectionCase cases[] = {
        {"DBGrid6", QAbstractItemView::ExtendedSelection, QAbstractItemView::SelectRows},
        {"DBGrid15", QAbstractItemView::ExtendedSelection, QAbstractItemView::SelectRows},
        {"DBGrid43", QAbstractItemView::ExtendedSelection, QAbstractItemView::SelectRows},
        // The association lists keep their selection themselves, click by click.
        {"DBGrid19", QAbstractItemView::NoSelection, QAbstractItemView::SelectRows},
        {"DBGrid33", QAbstractItemView::SingleSelection, QAbstractItemView::SelectRows},
        {"DBGrid30", QAbstractItemView::SingleSelection, QAbstractItemView::SelectItems},
        {"DBGrid9", QAbstractItemView::SingleSelection, QAbstractItemView::SelectItems},
    };
    for (const SelectionCase& expected : cases) {
        SCOPED_TRACE(expected.grid.toStdString());
        // Both settings are read from the grid itself, so each case checks what the grid was built
        // with.
        EXPECT_EQ(grid(expected.grid).selectionMode(), expected.mode);
        EXPECT_EQ(grid(expected.grid).selectionBehavior(), expected.behaviour);
    }
}

TEST_F(PageGridsTest, ReadOnlyGridsAndColumnsRefuseEditing)
{
    // Every column of DBGrid5 must be read-only, and its first row's name cell must also lack the
    // editable flag at model level.
    const QTableView& inputsToAdd = grid("DBGrid5");
    for (int column = 0; column < gridColumnCount(inputsToAdd); ++column)
        EXPECT_TRUE(isColumnReadOnly(inputsToAdd, column)) << column;
    const QModelIndex name = inputsToAdd.model()->index(0, shownSections(inputsToAdd).at(1));
    EXPECT_FALSE(name.flags() & Qt::ItemIsEditable);

    // DBGrid28's first column is `_Nome`, read-only, while the first LED column stays editable.
    const QTableView& leds = grid("DBGrid28");
    EXPECT_TRUE(isColumnReadOnly(leds, 0));
    EXPECT_FALSE(isColumnReadOnly(leds, 1));

    const QTableView& inputs = grid("DBGrid15");
    // Column 0 of the inputs is skipped; the `_ID` check below covers it.
    for (int column = 1; column < gridColumnCount(inputs); ++column)
        EXPECT_FALSE(isColumnReadOnly(inputs, column)) << column;

    // The row number is the row's slot in the panel: typed over, a row would move to another.
    for (const QTableView* shown : window.findChildren<QTableView*>()) {
        // Grids without a model have no columns to check.
        if (shown->model() == nullptr)
            continue;
        for (int column = 0; column < gridColumnCount(*shown); ++column) {
            // Any column bound to `_ID`, in any grid of the window, must be read-only.
            if (columnField(*shown, column)->fieldName() == u"_ID") {
                EXPECT_TRUE(isColumnReadOnly(*shown, column)) << shown->objectName().toStdString();
            }
        }
    }
}

TEST_F(PageGridsTest, HiddenInputsGridHasNeitherTitlesNorWidth)
{
    showWindow(1000, 700);
    // DBGrid8 and DBGrid5 are checked on the same sheet after it is shown.
    showSheet("TabSheet7");
    const QTableView& hiddenInputs = grid("DBGrid8");
    // The hidden inputs grid keeps neither a header nor any width, while its neighbour DBGrid5
    // does.
    EXPECT_TRUE(hiddenInputs.horizontalHeader()->isHidden());
    EXPECT_EQ(hiddenInputs.width(), 0);
    EXPECT_GT(grid("DBGrid5").width(), 0);
}

TEST_F(PageGridsTest, PhoneBookLeavesTheTabKeyToTheWindow)
{
    // The phone book lets Tab leave the grid, while DBGrid30 keeps Tab for moving between its
    // cells.
    EXPECT_FALSE(grid("DBGrid3").tabKeyNavigation());
    EXPECT_TRUE(grid("DBGrid30").tabKeyNavigation());
}

TEST_F(PageGridsTest, InputsAndDaysOpenTheirPopUpMenus)
{
    showWindow(1000, 700);
    // Each grid is paired with the menu its context-menu request must open.
    const std::pair<const char*, QMenu*> cases[] = {{"DBGrid15", window.popupMenu2()},
                                                    {"DBGrid33", window.popupMenu3()}};
    for (const auto& [name, menu] : cases) {
        SCOPED_TRACE(name);
        // Emitting the signal directly runs the window's handler without a real right click.
        emit grid(name).customContextMenuRequested(QPoint(5, 5));
        EXPECT_TRUE(menu->isVisible());
        // Hidden again so the next case starts with no menu open.
        menu->hide();
    }
}

TEST_F(PageGridsTest, ColumnsFitTheGridWhenTheWindowIsResizedAndWhenTheGridIsShown)
{
    // Adds up the sizes of the shown sections only.
    const auto columnsWidth = [](const QTableView& shown) {
        int total = 0;
        for (const int section : shownSections(shown))
            total += shown.horizontalHeader()->sectionSize(section);
        return total;
    };
    // The free width is shared in whole pixels among the widened columns, so a few stay over.
    const auto fits = [&columnsWidth](const QTableView& shown) {
        // E.g. 13 columns in a 1000-pixel viewport taking 995 leave 5 pixels free, which fits; 13
        // or more free, or any overflow, fails.
        const int free = shown.viewport()->width() - columnsWidth(shown);
        return free >= 0 && free < gridColumnCount(shown);
    };

    showWindow(1200, 800);
    showSheet("TabSheet16");
    QTableView& inputs = grid("DBGrid15");
    EXPECT_TRUE(fits(inputs)) << columnsWidth(inputs) << " in " << inputs.viewport()->width();

    // A 300 × 300 window cannot fit the inputs' columns, so only the 16-pixel floor of columns
    // from 1 onwards is checked.
    showWindow(300, 300);
    QApplication::processEvents();
    for (int column = 1; column < gridColumnCount(inputs); ++column)
        EXPECT_GE(inputs.horizontalHeader()->sectionSize(shownSections(inputs).at(column)), 16)
            << column;

    // The Contact ID events were hidden while the window changed size.
    showWindow(1100, 750);
    // DBGrid31 was on a hidden sheet during both resizes, so it must be refitted when its sheet is
    // shown.
    showSheet("TabSheet24");
    const QTableView& events = grid("DBGrid31");
    EXPECT_TRUE(fits(events)) << columnsWidth(events) << " in " << events.viewport()->width();
}

// Where the grid is wide enough for all its titles, none is clipped: every column is at least
// as wide as the header needs for its title.
TEST_F(PageGridsTest, AtTheWindowsOwnSizeNoTitleIsClipped)
{
    showWindow(944, 732);
    for (QTableView* shown : window.findChildren<QTableView*>()) {
        const QString name = shown->objectName();
        // Grids skipped for the reasons given on the next line.
        if (shown->model() == nullptr || name == u"DBGrid8" || name == u"DBGrid43" ||
            name == u"DBGrid44")
            continue; // no rows yet, no width at all, widths of their own
        // Each grid's page and sub-page are brought to the front so its header is laid out at its
        // real width.
        showWidget(*shown);
        const QHeaderView& header = *shown->horizontalHeader();
        // The first column is as wide as its numbers need.
        const QList<int> sections = shownSections(*shown);
        // Values are never cut: they may take the room of the titles' single lines.
        ColumnMeasures& measures = ColumnMeasures::of(*shown);
        // Room needed is the first column's current size plus, for each other column, the larger
        // of its title hint and its measured content width.
        int titles = header.sectionSize(sections.first());
        for (const int section : sections.mid(1))
            titles += std::max(header.sectionSizeHint(section), measures.contentWidth(section));
        // When that room exceeds the viewport, narrowing is allowed and the grid is not checked.
        if (titles > shown->viewport()->width())
            continue; // the window does not allow it
        // Otherwise every shown section, the first included, is at least as wide as its title
        // needs.
        for (const int section : shownSections(*shown))
            EXPECT_GE(header.sectionSize(section), header.sectionSizeHint(section))
                << name.toStdString() << " "
                << shown->model()->headerData(section, Qt::Horizontal).toString().toStdString();
    }
}

// At the size the window first has, no title is cut in any grid of any model: a title whose line
// does not fit breaks onto a second one, and a grid too narrow for its columns scrolls sideways.
TEST_F(PageGridsTest, AtTheFirstRunSizeNoTitleIsCutInAnyGridOfAnyModel)
{
    // Each model is added over the previous one, and the window is reshaped with that model's code
    // before the checks.
    for (const test::ModelIndex model : {test::Tarn, test::Feld, test::Gorm}) {
        SCOPED_TRACE(PanelModelNames().at(model).toStdString());
        dm.AddDataSet(model);
        shapeMainWindow(window, PanelModelCodes().at(model));
        showWindow(1190, 800);
        for (QTableView* shown : window.findChildren<QTableView*>()) {
            const QHeaderView& header = *shown->horizontalHeader();
            // Grids with no model or with a hidden header show no titles to check.
            if (shown->model() == nullptr || header.isHidden())
                continue;
            showWidget(*shown);
            QApplication::processEvents(); // the header takes its height
            for (const int section : shownSections(*shown))
                EXPECT_TRUE(test::titleIsWhole(header, section))
                    << shown->objectName().toStdString() << " column " << section;
        }
    }
}

// A grid's values are measured when its rows change, never because another row became current:
// moving through the grid's own rows reads only the rows on screen, to be drawn. Another
// installation gives the grid other rows, measured once for each switch, however many times the
// grid is told of it.
TEST_F(PageGridsTest, AChangeOfTheCurrentRowMeasuresNoColumnOverItsRows)
{
    // Tarn is added so there is more than one installation to switch between below.
    dm.AddDataSet(test::Tarn);
    showWindow(1200, 800);
    showSheet("TabSheet4");
    QTableView& users = grid("DBGrid6");
    // Puts the recorder under the grid's proxy, so every display read by the grid passes through
    // it; the reference cast throws if the model is not a proxy.
    auto& titled = dynamic_cast<QAbstractProxyModel&>(*users.model());
    RowsAskedFor asked;
    asked.setSourceModel(titled.sourceModel());
    titled.setSourceModel(&asked);
    QApplication::processEvents();
    // The row at the viewport's last pixel; the assertion below requires rows beyond it, or
    // reading only the shown rows would prove nothing.
    const int lastShownRow = users.rowAt(users.viewport()->height() - 1);
    ASSERT_GT(lastShownRow, 0);
    ASSERT_LT(lastShownRow + 1, users.model()->rowCount()) << "rows below the grid's bottom";

    users.setAutoScroll(false); // the grid stays where it is, so only these rows are drawn
    asked.rows.clear();
    // Every user row becomes current in turn, with events processed so any reaction to the current
    // row runs.
    for (int row = 1; row <= dm.CDSet_Utenti.recordCount(); ++row) {
        dm.CDSet_Utenti.setRecNo(row);
        QApplication::processEvents();
    }
    for (const int row : std::as_const(asked.rows))
        EXPECT_LE(row, lastShownRow) << "only the rows on screen are read, to be drawn";

    // The measuring counter is read after the moves above, so only the installation switches are
    // counted.
    const ColumnMeasures& measures = ColumnMeasures::of(users);
    const qint64 before = measures.measuredCells();
    qint64 newCells = 0;
    Table& installations = dm.CDSet_Kelvaro;
    // Three rounds over every installation, allowing one full measuring per switch: the users'
    // rows of the new installation times the shown columns, e.g. 9 switches of 20 rows × 16
    // columns allow 2880 cells.
    for (int round = 0; round < 3; ++round) {
        for (int installation = 1; installation <= installations.recordCount(); ++installation) {
            installations.setRecNo(installation);
            QApplication::processEvents();
            newCells += qint64(dm.CDSet_Utenti.recordCount()) * shownSections(users).size();
        }
    }
    EXPECT_LE(measures.measuredCells() - before, newCells);
}

TEST_F(PageGridsTest, WindowKnowsTheGridRowUnderTheMouse)
{
    showWindow(1000, 700);
    showSheet("TabSheet16");
    QTableView& inputs = grid("DBGrid15");
    // A point 2 pixels inside the cell at row index 1, column 1, in viewport coordinates.
    const QPoint secondRow(inputs.columnViewportPosition(1) + 2, inputs.rowViewportPosition(1) + 2);
    QMouseEvent move(QEvent::MouseMove, secondRow, inputs.viewport()->mapToGlobal(secondRow),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Sent synchronously to the viewport, where the grid receives mouse moves; no real cursor is
    // needed.
    QApplication::sendEvent(inputs.viewport(), &move);
    EXPECT_EQ(window.mouseOver().grid(), &inputs);
    // Row index 1 is reported as 2, so the window counts grid rows from 1.
    EXPECT_EQ(window.mouseOver().row(), 2);
}

// One check box: its name, the sheet that holds it and the parameter it edits.
struct OnOffCase
{
    QString name;
    QString sheet;
    const char* field;
};

TEST_F(PageGridsTest, OnOffBoxesShowTheInstallationsParameters)
{
    const OnOffCase cases[] = {
        {"DBCheckBox36", "TabSheet6", "_AccettaChiamate"},
        {"DBCheckBox37", "TabSheet6", "_SquilloPassante"},
        {"DBCheckBox38", "TabSheet6", "_VivaVoce"},
        {"DBCheckBox10", "TabSheet6", "_VisualizzaZone"},
        {"DBCheckBox9", "TabSheet12", "_IDC_RitardoRipristino"},
    };
    for (const OnOffCase& expected : cases) {
        SCOPED_TRACE(expected.name.toStdString());
        auto& box = child<FieldCheckBox>(expected.name);
        EXPECT_TRUE(sheet(expected.sheet).isAncestorOf(&box));
        // The box must edit the very field object of the parameters table, compared by address.
        EXPECT_EQ(&box.field(), &parameter(expected.field));
        EXPECT_TRUE(box.isEnabled());

        // Writing true through the table must reach the box, which then shows checked with the
        // text "ON".
        dm.CDSet_ParVari.edit();
        parameter(expected.field).setValue(true);
        dm.CDSet_ParVari.post();
        EXPECT_TRUE(box.isChecked());
        EXPECT_EQ(box.text(), QStringLiteral("ON"));
    }
    // The hands-free box waits in its group until a model with hands-free calls is opened.
    EXPECT_TRUE(child<QGroupBox>("GroupBox37").isHidden());
    // The hands-free box must also lie inside that hidden group.
    EXPECT_TRUE(child<QGroupBox>("GroupBox37").isAncestorOf(&child<FieldCheckBox>("DBCheckBox38")));
}

TEST_F(PageGridsTest, CodeLengthWaitsHiddenBelowTheUsers)
{
    // The code-length choice lies hidden on the users' sheet, bound to `_Spare2`.
    auto& codeLength = child<FieldRadioGroup>("DBRadioGroup1");
    EXPECT_TRUE(sheet("TabSheet4").isAncestorOf(&codeLength));
    EXPECT_TRUE(codeLength.isHidden());
    EXPECT_EQ(codeLength.title(), QStringLiteral("LUNGHEZZA CODICI"));
    EXPECT_EQ(&codeLength.field(), &parameter("_Spare2"));
    QStringList items;
    // Items are read in `findChildren` order, which must give the six-digit item first.
    for (const QRadioButton* item : codeLength.findChildren<QRadioButton*>())
        items << item->text();
    EXPECT_EQ(items, (QStringList{"- - - - - - ", "- - - -"}));

    dm.CDSet_ParVari.edit();
    // Setting the parameter to 1 must select the second item.
    parameter("_Spare2").setValue(1);
    dm.CDSet_ParVari.post();
    EXPECT_EQ(codeLength.itemIndex(), 1);
}

// One group box: its sheet, its title and whether it starts hidden.
struct GroupCase
{
    QString name;
    QString sheet;
    QString caption;
    bool hiddenAtStart;
};

TEST_F(PageGridsTest, GroupsThatPanelModelsShapeStandOnTheirPages)
{
    const GroupCase cases[] = {
        {"GroupBox70", "TabSheet16", "", true},
        {"GroupBox37", "TabSheet6", "VIVAVOCE", true},
        {"GroupBox55", "TabSheet14", "MANCANZA LINEA PSTN", false},
        {"GroupBox45", "TabSheet22", "Chiamate VOCE", false},
        {"GroupBox80", "TabSheet22", "Salto segreteria (NUMERO DI SQUILLI)", false},
        {"GroupBox105", "TabSheet22", "Ampiezza DTMF su PSTN", false},
        {"GroupBox104", "TabSheet12", "AMPIEZZA DTMF SU GSM", false},
        // The associations of an output: at most one shows, once an output asks for it.
        {"GroupBox10", "TabSheet2", "INGRESSI ASSOCCIATI", true},
        {"GroupBox61", "TabSheet2", "UTENTI ASSOCIAZIONI", true},
    };
    for (const GroupCase& expected : cases) {
        SCOPED_TRACE(expected.name.toStdString());
        const auto& group = child<QGroupBox>(expected.name);
        EXPECT_TRUE(sheet(expected.sheet).isAncestorOf(&group));
        // An empty caption means the group has no title.
        EXPECT_EQ(group.title(), expected.caption);
        EXPECT_EQ(group.isHidden(), expected.hiddenAtStart);
    }
}

TEST_F(PageGridsTest, HidingThePicturesSplitterLeavesTheInputsGridTheWholeSheet)
{
    // The pictures group sits in Splitter2 under the inputs sheet, hidden at start.
    showWindow(1000, 700);
    showSheet("TabSheet16");
    auto& splitter = child<QSplitter>("Splitter2");
    auto& pictures = child<QGroupBox>("GroupBox70");
    const QTableView& inputs = grid("DBGrid15");
    EXPECT_TRUE(splitter.isAncestorOf(&pictures));
    EXPECT_FALSE(splitter.isVisible());
    EXPECT_TRUE(inputs.isVisible());
    // The inputs grid's height while the splitter is hidden, used as the full height of the sheet.
    const int wholeHeight = inputs.height();

    // Showing the splitter and the pictures must take height from the grid.
    splitter.show();
    pictures.show();
    QApplication::processEvents();
    EXPECT_TRUE(pictures.isVisible());
    EXPECT_LT(inputs.height(), wholeHeight);

    // Hiding both again must give the grid back exactly its full height.
    splitter.hide();
    pictures.hide();
    QApplication::processEvents();
    EXPECT_TRUE(inputs.isVisible());
    EXPECT_EQ(inputs.height(), wholeHeight);
}

TEST_F(PageGridsTest, EverySplitterThePagesNameIsThere)
{
    // Splitter19 and Splitter22 are not among the names checked.
    for (const int number :
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 23, 24, 25}) {
        const QString name = QStringLiteral("Splitter%1").arg(number);
        EXPECT_NE(window.findChild<QSplitter*>(name), nullptr) << name.toStdString();
    }
    // The outputs' sub-pages above, their associations below.
    const auto& outputs = child<QSplitter>("Splitter13");
    // Splitter13's first pane is GroupBox24 and its second GroupBox8.
    EXPECT_EQ(outputs.widget(0), &child<QGroupBox>("GroupBox24"));
    EXPECT_EQ(outputs.widget(1), &child<QGroupBox>("GroupBox8"));
}

TEST_F(PageGridsTest, UsersBeginRowsUpToTheModelsLimitAndAreToldWhatIsRefused)
{
    // Limits for panel type 12; the inputs table already holds at least the maximum number of
    // board inputs.
    dm.SetPanelLimits(12);
    showWindow(1000, 700);
    showSheet("TabSheet16");
    Table& inputs = dm.CDSet_Ingressi;
    const int rows = inputs.recordCount();
    ASSERT_GE(rows, dm.panelLimits().MaxBoardInputs);
    QTableView& inputsGrid = grid("DBGrid15");
    // Down on the last row followed by Insert must add no row once the limit is reached.
    inputs.last();
    QTest::keyClick(&inputsGrid, Qt::Key_Down);
    QTest::keyClick(&inputsGrid, Qt::Key_Insert);
    EXPECT_EQ(inputs.recordCount(), rows);

    // The phone book is below its limit: Down on its last row begins a row.
    Table& phones = dm.CDSet_Phone;
    showSheet("TabSheet29");
    QTableView& phoneBook = grid("DBGrid3");
    // Deleting the first phone leaves room under the limit before Down is pressed on the last row.
    phones.first();
    phones.deleteRecord();
    phones.last();
    const int phoneRows = phones.recordCount();
    QTest::keyClick(&phoneBook, Qt::Key_Down);
    EXPECT_EQ(phones.recordCount(), phoneRows + 1);
    EXPECT_EQ(phones.state(), Table::State::Insert);
    // Cancelling drops the row that was begun, so the phone book keeps its remaining rows.
    phones.cancel();

    // Writing 9 into the first row's row-number column must be refused, with one error dialog
    // naming the value.
    const QModelIndex number = phoneBook.model()->index(0, shownSections(phoneBook).at(0));
    EXPECT_FALSE(phoneBook.model()->setData(number, 9));
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.first().contains(QLatin1String("9")))
        << dialogs.errors.first().toStdString();
}

TEST_F(PageGridsTest, DraggingASplitterRefitsTheGridsItResizes)
{
    // DBGrid5 and DBGrid7 on TabSheet7 share Splitter10, so each drag widens one grid and narrows
    // the other.
    showWindow(1200, 800);
    showSheet("TabSheet7");
    QApplication::processEvents();
    auto& splitter = child<QSplitter>("Splitter10");
    QTableView& inputs = grid("DBGrid5");
    QTableView& zones = grid("DBGrid7");
    // The right end of the rightmost shown section, in viewport coordinates.
    const auto rightEdge = [](const QTableView& shown) {
        const QHeaderView& header = *shown.horizontalHeader();
        int edge = 0;
        for (const int section : shownSections(shown))
            edge = std::max(edge,
                            header.sectionViewportPosition(section) + header.sectionSize(section));
        return edge;
    };
    // Either the columns fill the grid to a few pixels, or the widened ones are at their floor:
    // their tag, their whole title and their whole value.
    const auto fitted = [&rightEdge](QTableView& shown) {
        // Without overflow the leftover must be under the column count; with overflow every column
        // from the second must sit exactly at its floor.
        const int free = shown.viewport()->width() - rightEdge(shown);
        if (free >= 0)
            return free < gridColumnCount(shown);
        ColumnMeasures& measures = ColumnMeasures::of(shown);
        const QList<int> sections = shownSections(shown);
        for (int column = 1; column < sections.size(); ++column) {
            const int section = sections.at(column);
            // The floor is the largest of 16, the wrapped title width and the content width, e.g.
            // a 40-pixel title over 55-pixel values gives 55.
            const int floor = std::max({16, measures.wrappedTitleWidth(section),
                                        measures.contentWidth(section)});
            if (shown.horizontalHeader()->sectionSize(section) != floor)
                return false;
        }
        return true;
    };
    // Each grid is checked once narrow and once wide.
    for (const QList<int>& sizes : {QList<int>{150, 450}, QList<int>{450, 150}}) {
        splitter.setSizes(sizes);
        QApplication::processEvents();
        EXPECT_TRUE(fitted(inputs)) << sizes.first();
        EXPECT_TRUE(fitted(zones)) << sizes.first();
    }
}

} // namespace
} // namespace kvr
