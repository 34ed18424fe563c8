/*
 * Drives the registry window through its fixture. The tests check its layout, texts and grid
 * columns, and how the columns are fitted on resize, header click and splitter moves. They also
 * check the splitter limit on the note box and the New, Delete, OK, close and Escape paths against
 * the catalogue in dm. Each test compares the widgets, the commands recorded by the fixture and
 * the data sets' row counts. WaitWindowWatcher observes the master table and samples the wait
 * window's label at each insert or remove, so the tests can tell which text was up while a row
 * came or went.
 */
#include "registry_window_fixture.h"

#include "dataset/table_observer.h"
#include "fields/field_line_edit.h"
#include "fields/field_memo.h"
#include "grid/grid_fields.h"
#include "panel/panel_models.h"
#include "startup/wait_window.h"
#include "texts/main_window_texts.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace kvr::test {
namespace {

// What the wait window says while the master table gains or loses a row.
class WaitWindowWatcher : public TableObserver
{
public:
    // Registers with the table on construction and unregisters on destruction, so each test holds
    // it as a local that ends before the table does.
    explicit WaitWindowWatcher(Table& table) : table_(table) { table_.addObserver(this); }
    ~WaitWindowWatcher() override { table_.removeObserver(this); }

    QStringList seen;

private:
    void note()
    {
        // A missing wait window, or one without a label, is recorded as the text "no wait window".
        const QWidget* window = WaitWindow();
        const auto* label = window ? window->findChild<QLabel*>() : nullptr;
        seen << (label ? label->text() : QStringLiteral("no wait window"));
    }
    // Only inserts and removes are sampled; the other notifications are ignored.
    void tableReset() override {}
    void rowInserted(int) override { note(); }
    void rowRemoved(int) override { note(); }
    void rowMoved(int, int) override {}
    void rowChanged(int) override {}
    void currentChanged(int) override {}

    Table& table_;
};

// The labels expected while an installation is created and while one is deleted, compared whole
// against seen.
const QString Creating = QStringLiteral("ATTENDERE\nCONFIGURAZIONE IN CORSO...");
const QString Deleting = QStringLiteral("ATTENDERE\nEliminazione della Configurazione in corso...");

TEST_F(RegistryWindowTest, LayoutTextsAndColumns)
{
    TForm_Anagrafica& window = registry();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("caption"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    const QMenuBar* menu = window.findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(window.width(), 665);
    // The 421 is measured below the menu bar, so the check does not depend on the menu's own
    // height.
    EXPECT_EQ(window.height() - menu->sizeHint().height(), 421);
    EXPECT_EQ(window.minimumHeight(), 240);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("File"));
    EXPECT_EQ(menu->actions().at(0)->menu()->actions(), QList<QAction*>{window.Action1});
    EXPECT_EQ(window.Action1->text(), QStringLiteral("Export DB"));

    EXPECT_EQ(window.GroupBox3->title(), QStringLiteral("Indirizzo Cliente"));
    EXPECT_EQ(window.GroupBox2->title(), QStringLiteral("Nota"));
    EXPECT_EQ(window.Button_Crea->text(), QStringLiteral("NUOVO"));
    EXPECT_EQ(window.Button_Elimina->text(), QStringLiteral("CANCELLA"));
    EXPECT_EQ(window.Button_Ok->text(), QStringLiteral("OK"));
    // Tab order runs from OK to NUOVO and then to CANCELLA.
    EXPECT_EQ(window.Button_Ok->nextInFocusChain(), window.Button_Crea);
    EXPECT_EQ(window.Button_Crea->nextInFocusChain(), window.Button_Elimina);

    // The field, title, starting width and read-only flag expected for each column, in visual
    // order.
    const struct
    {
        const char* field;
        const char* title;
        int width;
        bool readOnly;
    } columns[] = {
        {"_NomeCliente", "Nome Cliente", 148, false},
        {"_TelTelegestione", "Telefono Telegestione", 168, true},
        {"_PswTeleGestione", "Password", 109, true},
        {"_IDCentrale", "ID", 20, true},
        {"_TipoCentrale", "Sistema", 94, true},
    };
    QTableView& grid = *window.DBGrid1;
    ASSERT_EQ(gridColumnCount(grid), 5);
    const QHeaderView& header = *grid.horizontalHeader();
    for (int column = 0; column < 5; ++column) {
        SCOPED_TRACE(column);
        // Each visual position is mapped to its logical section, because the header and the model
        // number columns separately.
        const int section = header.logicalIndex(column);
        EXPECT_EQ(columnField(grid, column)->fieldName(), QLatin1String(columns[column].field));
        EXPECT_EQ(grid.model()->headerData(section, Qt::Horizontal).toString(),
                  QLatin1String(columns[column].title));
        // The window has not been shown yet, so these are the widths before any fitting.
        EXPECT_EQ(header.sectionSize(section), columns[column].width) << "before any fitting";
        EXPECT_EQ(isColumnReadOnly(grid, column), columns[column].readOnly);
    }
    EXPECT_EQ(grid.palette().color(QPalette::Base), QColor(237, 242, 252));

    EXPECT_EQ(window.DBEdit1->field().fieldName(), QStringLiteral("_NomeCliente"));
    EXPECT_EQ(window.DBEdit3->field().fieldName(), QStringLiteral("_TelTelegestione"));
    EXPECT_EQ(window.DBEdit2->field().fieldName(), QStringLiteral("_PswTeleGestione"));
    EXPECT_EQ(window.DBMemo2->field().fieldName(), QStringLiteral("_IndirizzoCliente"));
    EXPECT_EQ(window.DBMemo1->field().fieldName(), QStringLiteral("_Nota"));
}

TEST_F(RegistryWindowTest, ColumnsFillTheGridButNeverFallBelowTheirMinimum)
{
    // One Tarn installation gives the grid a row to size against.
    dm.AddDataSet(Tarn);
    TForm_Anagrafica& window = registry();
    window.show();
    QTableView& grid = *window.DBGrid1;
    const QHeaderView& header = *grid.horizontalHeader();
    const auto widths = [&header] {
        QList<int> result;
        for (int column = 0; column < 5; ++column)
            result << header.sectionSize(header.logicalIndex(column));
        return result;
    };
    int total = 0;
    for (const int width : widths())
        total += width;
    // The tolerance of 5 allows for the truncated share each of the five columns gets.
    EXPECT_NEAR(total, grid.viewport()->width(), 5) << "the free width is shared out";

    // At 120 pixels wide there is no free width, so each column drops to its minimum. Those are 40
    // for the name, the field name's text width plus 4 for the telephone and password columns, and
    // 16 for ID and system.
    window.resize(120, window.height());
    QApplication::processEvents();
    const QList<int> narrow = widths();
    EXPECT_EQ(narrow.at(0), 40);
    const QFontMetrics metrics(window.font());
    EXPECT_EQ(narrow.at(1), metrics.horizontalAdvance(QStringLiteral("_TelTelegestione")) + 4);
    EXPECT_EQ(narrow.at(2), metrics.horizontalAdvance(QStringLiteral("_PswTeleGestione")) + 4);
    EXPECT_EQ(narrow.at(3), 16);
    EXPECT_EQ(narrow.at(4), 16);
}

// At the window's own size the model's name and every other value is shown whole, by the
// cells' own measure.
TEST_F(RegistryWindowTest, AtTheWindowsOwnSizeEveryValueIsWhole)
{
    dm.AddDataSet(Gorm);
    dm.AddDataSet(Feld);
    TForm_Anagrafica& window = registry();
    window.show();
    QApplication::processEvents();
    QTableView& grid = *window.DBGrid1;
    const QHeaderView& header = *grid.horizontalHeader();
    // The option takes the grid's own state and font, so the delegate measures cells as it does
    // when painting.
    QStyleOptionViewItem option;
    option.initFrom(&grid);
    option.font = grid.font();
    for (int column = 0; column < gridColumnCount(grid); ++column) {
        const int section = header.logicalIndex(column);
        for (int row = 0; row < grid.model()->rowCount(); ++row) {
            const QModelIndex cell = grid.model()->index(row, section);
            // Each column must be at least as wide as the size hint of every cell in it, and the
            // streamed text names the cell that fails.
            EXPECT_GE(header.sectionSize(section),
                      grid.itemDelegateForIndex(cell)->sizeHint(option, cell).width())
                << cell.data().toString().toStdString();
        }
    }
}

TEST_F(RegistryWindowTest, ColumnsAreFittedAgainOnATitleClickAndASplitterMove)
{
    TForm_Anagrafica& window = registry();
    // A wide window leaves free width to share, so only the oversized name column can make
    // fitted() negative.
    window.resize(1000, 500);
    window.show();
    QTableView& grid = *window.DBGrid1;
    QHeaderView& header = *grid.horizontalHeader();
    const auto total = [&header] {
        int sum = 0;
        for (int column = 0; column < 5; ++column)
            sum += header.sectionSize(header.logicalIndex(column));
        return sum;
    };
    const int name = header.logicalIndex(0);
    // The share of the free width is truncated, so each column may leave a pixel over or short.
    const auto fitted = [&] { return grid.viewport()->width() - total(); };

    // Widening the name column to 500 pushes the total past the viewport, which the ASSERT
    // confirms before the click.
    header.resizeSection(name, 500);
    ASSERT_LT(fitted(), 0);
    // A plain click five pixels into the second visual column's title, not a drag, is what
    // triggers the refit.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      QPoint(header.sectionViewportPosition(header.logicalIndex(1)) + 5, 5));
    EXPECT_LT(std::abs(fitted()), 5);

    // The name column is oversized again, so the splitter move has something to correct.
    header.resizeSection(name, 500);
    QSplitterHandle* handle = window.Splitter2->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    // Dragging the handle 40 pixels up resizes the grid's pane, after which the columns must again
    // fill the viewport.
    QTest::mouseMove(handle, grip - QPoint(0, 40));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(0, 40));
    EXPECT_LT(std::abs(fitted()), 5);
}

TEST_F(RegistryWindowTest, TheLowerPanelFitsWithoutScrollBarsAtTheWindowsOwnSize)
{
    dm.AddDataSet(Tarn);
    TForm_Anagrafica& window = registry();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* scrollBox = window.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    ASSERT_NE(scrollBox, nullptr);
    EXPECT_FALSE(scrollBox->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scrollBox->verticalScrollBar()->isVisible());
    // At the default size the lower group is exactly 237 pixels high.
    EXPECT_EQ(window.GroupBox7->height(), 237);
    const QRect shown = scrollBox->viewport()->rect();
    for (const QWidget* group : {static_cast<QWidget*>(window.GroupBox6),
                                 static_cast<QWidget*>(window.GroupBox5),
                                 static_cast<QWidget*>(window.GroupBox1)}) {
        SCOPED_TRACE(group->objectName().toStdString());
        // Each group's rectangle is mapped into viewport coordinates, so contains() compares like
        // with like.
        const QRect place(group->mapTo(scrollBox->viewport(), QPoint(0, 0)), group->size());
        EXPECT_TRUE(shown.contains(place)) << "whole in sight";
    }
    const QRect note(window.DBMemo1->mapTo(scrollBox->viewport(), QPoint(0, 0)),
                     window.DBMemo1->size());
    EXPECT_TRUE(shown.contains(note)) << "the note memo is not cut";
}

TEST_F(RegistryWindowTest, TheNoteBoxIsNeverDraggedTo170PixelsOrMore)
{
    dm.AddDataSet(Tarn);
    TForm_Anagrafica& window = registry();
    window.show();
    QSplitter& splitter = *window.Splitter1;
    const int start = window.GroupBox2->height();
    // The note box starts below the 170-pixel limit.
    EXPECT_LT(start, 170);

    QSplitterHandle* handle = splitter.handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    // A 300-pixel drag upward would take the note box far past the limit; the box stops at 169,
    // one below 170.
    QTest::mouseMove(handle, grip - QPoint(0, 300));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(0, 300));
    EXPECT_GT(window.GroupBox2->height(), start) << "the note box can grow";
    EXPECT_EQ(window.GroupBox2->height(), 169);

    // Sizes set directly on the splitter are held below the limit as well, not only mouse drags.
    splitter.setSizes({10, 300});
    EXPECT_LT(window.GroupBox2->height(), 170);
}

// The five controls that follow the catalogue: Button_Crea, Button_Elimina, Button_Ok,
// GroupBox5 and GroupBox6.
const QList<bool> Empty{true, false, false, false, false};
// With at least one installation all five controls are enabled; with none, only NUOVO is.
const QList<bool> Filled{true, true, true, true, true};

TEST_F(RegistryWindowTest, ShowingDisablesTheMainWindowAndFollowsTheCatalogue)
{
    TForm_Anagrafica& window = registry();
    // The flag is set to true first, so the false that follows shows that show() disabled the main
    // window.
    mainEnabled = true;
    window.show();
    EXPECT_FALSE(mainEnabled);
    EXPECT_EQ(controls(), Empty);
    // The window is hidden and shown again after a data set is added, so the test checks that the
    // controls follow the catalogue on each show.
    window.hide();

    dm.AddDataSet(Feld);
    window.show();
    EXPECT_EQ(controls(), Filled);
}

TEST_F(RegistryWindowTest, NewAsksForTheModelWhileTheRegistryWaits)
{
    TForm_Anagrafica& window = registry();
    window.show();
    // The flag is marked visible, so the false below shows the registry hid the main window while
    // the model question is open.
    mainVisible = true;
    QTest::mouseClick(window.Button_Crea, Qt::LeftButton);
    EXPECT_EQ(asked, QStringList{"panel model"});
    EXPECT_FALSE(window.isEnabled());
    EXPECT_FALSE(mainVisible);
    EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), 0) << "nothing is created before a model is chosen";
}

TEST_F(RegistryWindowTest, EachModelCreatesItsInstallationWithItsDefaultRows)
{
    TForm_Anagrafica& window = registry();
    window.show();
    const WaitWindowWatcher watcher(dm.CDSet_Kelvaro);
    // Each pass expects the record count to equal the model value, so Tarn, Feld and Gorm must be
    // 1, 2 and 3 in that order.
    for (const int model : {Tarn, Feld, Gorm}) {
        SCOPED_TRACE(model);
        // Button_CreaClick followed by panelModelChosen plays both halves of New without the
        // dialog that askPanelModel would show.
        window.Button_CreaClick();
        window.panelModelChosen(model);
        EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), model);
        EXPECT_EQ(dm.CDSet_Kelvaro.fieldByName(u"_TipoCentrale").asString(),
                  PanelModelNames().at(model));
        EXPECT_EQ(dm.CDSet_Kelvaro.fieldByName(u"_IDCentrale").asInteger(),
                  PanelModelCodes().at(model));
        // The user and partial rows created match the limits of the model just added.
        EXPECT_EQ(dm.CDSet_Utenti.recordCount(), dm.panelLimits().MaxUsers);
        EXPECT_EQ(dm.CDSet_Parziali.recordCount(), dm.panelLimits().MaxPartials);
        EXPECT_GT(totalOf(nestedRowCounts(dm)), 0);
        EXPECT_TRUE(window.isEnabled());
        EXPECT_TRUE(mainVisible);
        EXPECT_EQ(controls(), Filled);
        EXPECT_EQ(WaitWindow(), nullptr);
    }
    // One insert per model, each seen with the creation text up.
    EXPECT_EQ(watcher.seen, QStringList(3, Creating));
    // Gorm is last in the loop, so its limit of 64 users is the one left in place.
    EXPECT_EQ(dm.panelLimits().MaxUsers, 64) << "the last model's limits";
}

TEST_F(RegistryWindowTest, AWaitWindowAlreadyUpIsLeftToWhoeverOpenedIt)
{
    TForm_Anagrafica& window = registry();
    window.show();
    // A wait window opened by someone else must be used as it is and not closed by the creation.
    ASSERT_TRUE(MostraAttesa(&window, QStringLiteral("ALTRO")));
    const WaitWindowWatcher watcher(dm.CDSet_Kelvaro);
    window.Button_CreaClick();
    window.panelModelChosen(Tarn);
    // The insert saw the other window's label, so no new wait window replaced it.
    EXPECT_EQ(watcher.seen, QStringList{QStringLiteral("ALTRO")});
    // ChiudiAttesa returning true shows the window was still open to close.
    EXPECT_TRUE(ChiudiAttesa()) << "still up after the installation was created";
}

TEST_F(RegistryWindowTest, CancellingTheModelDialogRestoresTheRegistry)
{
    // A new window is built on each pass, because the second pass needs its installation added
    // first; both passes use the fixture's commands.
    for (const bool withInstallation : {false, true}) {
        SCOPED_TRACE(withInstallation);
        if (withInstallation)
            dm.AddDataSet(Tarn);
        TForm_Anagrafica window(dm, QStringLiteral("caption"), commands);
        window.show();
        window.Button_CreaClick();
        window.panelModelCancelled();
        EXPECT_TRUE(window.isEnabled());
        // The main window comes back only when there is an installation to show in it.
        EXPECT_EQ(mainVisible, withInstallation);
        // The edit groups come back with the buttons when there is an installation to edit.
        EXPECT_EQ(controls(window), withInstallation ? Filled : Empty);
    }
}

TEST_F(RegistryWindowTest, DeletingRemovesTheInstallationWithAllItsRows)
{
    dm.AddDataSet(Tarn);
    dm.AddDataSet(Gorm);
    TForm_Anagrafica& window = registry();
    window.show();
    const WaitWindowWatcher watcher(dm.CDSet_Kelvaro);
    // Deletion is confirmed for both clicks that follow.
    answerDeletion = true;

    QTest::mouseClick(window.Button_Elimina, Qt::LeftButton);
    EXPECT_EQ(asked, QStringList{"deletion"});
    // The current row is the last one added, Gorm, so the Tarn installation is the one left.
    EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), 1);
    EXPECT_EQ(dm.CDSet_Kelvaro.fieldByName(u"_TipoCentrale").asString(),
              PanelModelNames().at(Tarn));
    EXPECT_TRUE(mainVisible);
    EXPECT_EQ(controls(), Filled);

    // The second click empties the catalogue, takes all nested rows with it and hides the main
    // window.
    QTest::mouseClick(window.Button_Elimina, Qt::LeftButton);
    EXPECT_TRUE(dm.CDSet_Kelvaro.isEmpty());
    EXPECT_EQ(totalOf(nestedRowCounts(dm)), 0);
    EXPECT_FALSE(mainVisible);
    EXPECT_EQ(controls(), Empty);
    EXPECT_EQ(watcher.seen, QStringList(2, Deleting));
    EXPECT_EQ(WaitWindow(), nullptr);
}

TEST_F(RegistryWindowTest, CancelledDeletionChangesNothing)
{
    dm.AddDataSet(Feld);
    TForm_Anagrafica& window = registry();
    window.show();
    // The nested row counts are taken beforehand, so they can be compared whole after the refused
    // deletion.
    const QMap<QString, int> before = nestedRowCounts(dm);
    answerDeletion = false;
    QTest::mouseClick(window.Button_Elimina, Qt::LeftButton);
    EXPECT_EQ(asked, QStringList{"deletion"});
    EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), 1);
    EXPECT_EQ(nestedRowCounts(dm), before);
    EXPECT_TRUE(mainVisible);
    EXPECT_EQ(controls(), Filled);
}

TEST_F(RegistryWindowTest, DeletingFromAnEmptyCatalogueTellsSoAndKeepsNewAvailable)
{
    TForm_Anagrafica& window = registry();
    window.show();
    // The method is called directly because the button is disabled on an empty catalogue, so a
    // click would do nothing.
    window.Button_EliminaClick();
    EXPECT_EQ(messages, QStringList{"Non ci sono configurazioni attive"});
    // Nothing is left to delete, so no confirmation is asked for.
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(controls(), Empty);
}

TEST_F(RegistryWindowTest, OkOpensTheInstallationInTheMainWindow)
{
    dm.AddDataSet(Gorm);
    dm.AddDataSet(Tarn);
    // An edit is left pending on the current row, which is Tarn, the last one added.
    dm.CDSet_Kelvaro.edit();
    dm.CDSet_Kelvaro.fieldByName(u"_NomeCliente").setAsString(QStringLiteral("Rossi"));
    TForm_Anagrafica& window = registry();
    window.show();
    QTest::mouseClick(window.Button_Ok, Qt::LeftButton);

    EXPECT_FALSE(dm.CDSet_Kelvaro.isEditing()) << "the pending edit is posted";
    // The main window is prepared once, for panel type 10 of the selected Tarn installation.
    EXPECT_EQ(preparedFor, QList<int>{10});
    EXPECT_EQ(dm.panelLimits().MaxInputs, 12);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(mainVisible);
    EXPECT_TRUE(mainEnabled);
    // The caption is made of a fixed prefix, the version, the client name in parentheses and the
    // model name.
    EXPECT_EQ(mainCaption, QStringLiteral("KVR for (Q9Z SERIES) ") + AppVersionText() +
                               QStringLiteral("   (Rossi)  MODEL TARN V2"));
}

TEST_F(RegistryWindowTest, ClosingWithAnInstallationSelectedOpensItAsOkDoes)
{
    dm.AddDataSet(Gorm);
    dm.AddDataSet(Feld);
    TForm_Anagrafica& window = registry();
    window.show();
    // Selecting the first row, Gorm, means closing must open that installation rather than the
    // last one added, Feld.
    window.DBGrid1->setCurrentIndex(window.DBGrid1->model()->index(0, 0));
    ASSERT_EQ(dm.CDSet_Kelvaro.fieldByName(u"_TipoCentrale").asString(),
              PanelModelNames().at(Gorm));
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(preparedFor, QList<int>{12});
    EXPECT_EQ(dm.panelLimits().MaxInputs, 64);
    EXPECT_TRUE(mainVisible);
    EXPECT_TRUE(
        mainCaption.endsWith(QStringLiteral("   (%1)  MODEL GORM V2")
                                 .arg(dm.CDSet_Kelvaro.fieldByName(u"_NomeCliente").asString())));
    // The catalogue is not empty, so closing asks no quit question.
    EXPECT_TRUE(asked.isEmpty());
}

// An installation whose nested rows cannot be read from the file, with another before it.
void makeSecondInstallationUnreadable(TDM& dm)
{
    dm.AddDataSet(Tarn);
    dm.AddDataSet(Feld);
    // Saving writes the second installation's nested rows to the file, so they can be spoiled
    // there.
    ASSERT_TRUE(dm.Save());
    dm.CDSet_Kelvaro.first(); // the second's rows now live only in the file
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dm.catalogue().path().toUtf8().constData(), &db), SQLITE_OK);
    // Sets owner_id to -1 on the CDSet_Ingressi rows whose root is the highest row_id in
    // CDSet_Kelvaro, which is the second installation.
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE \"CDSet_Ingressi\" SET owner_id = -1 WHERE root_id = "
                           "(SELECT max(row_id) FROM \"CDSet_Kelvaro\")",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(RegistryWindowTest, AnInstallationThatCannotBeReadIsNeverOpened)
{
    makeSecondInstallationUnreadable(dm);
    TForm_Anagrafica& window = registry();
    window.show();
    // Selecting grid row 1 moves the table to record 2, whose rows are then read and reported once
    // as impossible to open.
    window.DBGrid1->setCurrentIndex(window.DBGrid1->model()->index(1, 0));
    ASSERT_EQ(dm.CDSet_Kelvaro.recNo(), 2) << "it can be chosen, to be deleted";
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("non può essere aperta")))
        << messages[0].toStdString();

    QTest::mouseClick(window.Button_Ok, Qt::LeftButton);
    window.close();
    // OK and close each repeat the same message, three in all, and neither one opens the
    // installation.
    EXPECT_EQ(messages, QStringList(3, messages[0]));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(preparedFor.isEmpty());

    // The first installation still opens normally.
    window.DBGrid1->setCurrentIndex(window.DBGrid1->model()->index(0, 0));
    QTest::mouseClick(window.Button_Ok, Qt::LeftButton);
    EXPECT_EQ(preparedFor, QList<int>{10});
    EXPECT_FALSE(window.isVisible());
}

TEST_F(RegistryWindowTest, ClosingWhileTypingKeepsWhatWasTyped)
{
    dm.AddDataSet(Feld);
    TForm_Anagrafica& window = registry();
    window.show();
    // The window is made active so the edit can take focus and receive keys.
    QApplication::setActiveWindow(&window);
    window.DBEdit1->setFocus();
    ASSERT_TRUE(window.DBEdit1->hasFocus());
    // Selecting all makes the typed text replace the existing name.
    window.DBEdit1->selectAll();
    QTest::keyClicks(window.DBEdit1, QStringLiteral("Bianchi"));
    // Closing posts the typed name before the caption is built from it.
    window.close();
    EXPECT_EQ(dm.CDSet_Kelvaro.fieldByName(u"_NomeCliente").asString(), QStringLiteral("Bianchi"));
    EXPECT_FALSE(dm.CDSet_Kelvaro.isEditing());
    EXPECT_TRUE(mainCaption.contains(QStringLiteral("(Bianchi)")));
}

TEST_F(RegistryWindowTest, ClosingAnEmptyCatalogueOffersToEndTheProgram)
{
    TForm_Anagrafica& window = registry();
    window.show();
    // The first pass answers No and the second Yes; both still refuse the close itself.
    for (const bool yes : {false, true}) {
        answerQuit = yes;
        window.close();
        EXPECT_TRUE(window.isVisible()) << "the close itself is refused";
    }
    EXPECT_EQ(asked, (QStringList{"quit", "quit"}));
    EXPECT_EQ(mainClosed, 1) << "only Yes closes the main window";

    // Escape also asks the quit question, a third time, and the window stays with nothing opened.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(asked.size(), 3);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(preparedFor.isEmpty());
}

TEST_F(RegistryWindowTest, DoubleClickOnTheGridMovesToTheNameEdit)
{
    dm.AddDataSet(Tarn);
    TForm_Anagrafica& window = registry();
    window.show();
    QApplication::setActiveWindow(&window);
    QTableView& grid = *window.DBGrid1;
    // The double-click lands in the centre of the first row's cell in the second visual column.
    const QRect cell =
        grid.visualRect(grid.model()->index(0, grid.horizontalHeader()->logicalIndex(1)));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(window.DBEdit1->hasFocus());
}

TEST_F(RegistryWindowTest, EnterInAnEditPostsTheInstallation)
{
    dm.AddDataSet(Tarn);
    TForm_Anagrafica& window = registry();
    window.show();
    QApplication::setActiveWindow(&window);
    // For each of the three line edits, typing and then Enter must post the row and leave the
    // registry as it is.
    for (FieldLineEdit* edit : {window.DBEdit1, window.DBEdit3, window.DBEdit2}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Home);
        // Home followed by "12" inserts the digits at the start of the current value.
        QTest::keyClicks(edit, QStringLiteral("12"));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_FALSE(dm.CDSet_Kelvaro.isEditing());
        EXPECT_TRUE(edit->field().asString().contains(QStringLiteral("12")));
        EXPECT_TRUE(window.isVisible()) << "Enter opens nothing";
        EXPECT_TRUE(preparedFor.isEmpty());
        EXPECT_TRUE(asked.isEmpty());
        EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), 1);
    }
    // No button is default or auto-default, so Enter in an edit never presses OK.
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
    }
}

} // namespace
} // namespace kvr::test
