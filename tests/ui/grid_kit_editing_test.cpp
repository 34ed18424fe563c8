/*
 * Tests editing in grids: in-place combo cells (a typed word matched against a list, a picked
 * item, a refused choice, a lookup into another table, Boolean toggles), rows begun with keys at a
 * grid's end, the plain text editor held to its field, and column refitting. Each test builds a
 * grid on the fixture's window with addGrid and installs a delegate, key handler or refit hook. It
 * then drives the grid with QTest keys, mouse clicks or emitted signals. It calls finishQueuedWork
 * before reading the table back, because commits and applied values arrive through the event
 * queue. cellOf and setRecNo count rows from 1, while model indexes count from 0.
 */
#include "grid_kit_fixture.h"

#include "grid/combo_cell_delegate.h"
#include "grid/grid_cell_delegate.h"
#include "grid/grid_refits.h"
#include "grid/new_row_keys.h"

#include "dataset/dataset_error.h"
#include "texts/lookup_lists.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace kvr::test {
namespace {

// A grid edited through in-place combos, shown and active so that focus and keys behave as
// for the user.
class ComboEditingTest : public GridKitTest
{
protected:
    // Installs the combo delegate and shows and activates the window, since focus changes and key
    // delivery need an active window. EXPECT_TRUE is used rather than ASSERT_TRUE because gtest's
    // fatal assertions only work in functions that return void. The delegate is returned so that a
    // test can add its columns.
    ComboCellDelegate& editedGrid(QTableView& grid)
    {
        auto* delegate = new ComboCellDelegate(grid);
        grid.setItemDelegate(delegate);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return *delegate;
    }

    // Opens the editor of the cell in row `row` (from 1) under `field`.
    CellComboBox* openEditor(QTableView& grid, int row, QStringView field)
    {
        // The cell is made current before edit() so the editor opens on it and the grid's current
        // row matches the edited row.
        const QModelIndex cell = cellOf(grid, row, field);
        grid.setCurrentIndex(cell);
        grid.edit(cell);
        // Yields nullptr when no editor opened or the editor is not a CellComboBox; every caller
        // checks this with ASSERT_NE.
        auto* editor = qobject_cast<CellComboBox*>(grid.indexWidget(cell));
        // The editor is given focus so that typed keys reach it, and so that moving focus
        // elsewhere later counts as leaving it.
        if (editor != nullptr)
            editor->setFocus();
        return editor;
    }

    static bool editorOpen(const QTableView& grid)
    {
        // True only if some CellComboBox child exists and the one findChild returns is visible.
        return !grid.findChildren<CellComboBox*>().isEmpty() &&
               grid.findChild<CellComboBox*>()->isVisible();
    }

    ComboCellDelegate::ComboColumn vocabularyColumn()
    {
        // The item supplier reads the fixture's words, and the change rule passes each change to
        // DBComboBoxChange together with the fixture's window side, so lookups of grids by name
        // and any warnings go through the fixture.
        return {[this] { return words; }, CellComboBox::Style::TypedText,
                [this](const ComboChange& change) { DBComboBoxChange(change, changeWindow()); }};
    }

    // Positions matter: a test expects a word's index in this list to be stored as its id, and
    // item 0, "-", is what the cases expect for text that matches no word.
    const QStringList words{QStringLiteral("-"),        QStringLiteral("PORTA"),
                            QStringLiteral("FINESTRA"), QStringLiteral("CUCINA"),
                            QStringLiteral("BAGNO"),    QStringLiteral("GARAGE"),
                            QStringLiteral("SALA"),     QStringLiteral("CANTINA"),
                            QStringLiteral("BOX"),      QStringLiteral("SCALA")};
};

// Typing opens the list shown under the text. One Enter stores the word, posts it and closes the
// editor, whether it reaches the editor or the open list, which takes the keys as for the user.
TEST_F(ComboEditingTest, ATypedTextIsResolvedAgainstTheItemsOnOneEnter)
{
    QTableView& grid = addGrid(QStringLiteral("DBGrid10"), u"DataSource_Ingressi",
                               {QStringLiteral("_ID"), QStringLiteral("_Msg1")});
    editedGrid(grid).addComboColumn(QStringLiteral("_Msg1"), vocabularyColumn());
    Table& inputs = dm.CDSet_Ingressi;
    // Each case gives the typed text, the index of the word expected in the cell, and whether
    // Enter is sent to the open list instead of the editor. For example words[5] is expected to
    // store words[5] with id 5. The lower-cased words[9] is expected to fall back to item 0, like
    // text absent from the list.
    const struct
    {
        QString typed;
        int item;
        bool enterToTheList;
    } cases[] = {{words[5], 5, false},
                 {QStringLiteral("PAROLA CHE NON C'E"), 0, false},
                 {words[9].toLower(), 0, false},
                 {words[4], 4, true},
                 {QStringLiteral("PAROLA CHE NON C'E"), 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + (c.enterToTheList ? " (Enter to the list)" : ""));
        CellComboBox* editor = openEditor(grid, 2, u"_Msg1");
        ASSERT_NE(editor, nullptr);
        // The editor opens holding the cell's current text, so it is cleared first to make the
        // typed keys the whole text.
        editor->lineEdit()->clear();
        QTest::keyClicks(editor, c.typed);
        QWidget* list = editor->completer()->popup();
        ASSERT_TRUE(list->isVisible()) << "typing opens the list";
        EXPECT_EQ(editor->currentText(), c.typed) << "the keys still go into the text";
        // Sends Enter either to the completer's popup or to the editor itself, so both routes are
        // checked to need only one key.
        QTest::keyClick(c.enterToTheList ? list : static_cast<QWidget*>(editor), Qt::Key_Return);
        finishQueuedWork();
        EXPECT_EQ(text(valueAt(inputs, 2, "_Msg1")), words[c.item]);
        // _IMsg1 is expected to hold the index of the stored word in the list, so a mismatch shows
        // the text and the id going separate ways.
        EXPECT_EQ(valueAt(inputs, 2, "_IMsg1").toInt(), c.item) << "the id goes with the word";
        EXPECT_FALSE(inputs.isEditing());
        EXPECT_FALSE(editorOpen(grid)) << "no second Enter is needed";
    }
}

TEST_F(ComboEditingTest, ATypedTextIsTakenWhenTheEditorLosesTheFocus)
{
    QTableView& grid = addGrid(QStringLiteral("DBGrid10"), u"DataSource_Ingressi",
                               {QStringLiteral("_ID"), QStringLiteral("_Msg1")});
    editedGrid(grid).addComboColumn(QStringLiteral("_Msg1"), vocabularyColumn());
    auto* elsewhere = new QLineEdit(&window);
    elsewhere->show();
    CellComboBox* editor = openEditor(grid, 3, u"_Msg1");
    ASSERT_NE(editor, nullptr);
    // The text is set without Enter, so only the focus moving to the other line edit can commit
    // it; the cell is expected to get words[4] and id 4.
    editor->setEditText(words[4]);
    elsewhere->setFocus();
    finishQueuedWork();
    EXPECT_EQ(text(valueAt(dm.CDSet_Ingressi, 3, "_Msg1")), words[4]);
    EXPECT_EQ(valueAt(dm.CDSet_Ingressi, 3, "_IMsg1").toInt(), 4);
    EXPECT_FALSE(editorOpen(grid));
}

TEST_F(ComboEditingTest, APickedItemIsStoredCopiedAndTheEditorCloses)
{
    QTableView& grid = addGrid(QStringLiteral("DBGrid15"), u"DataSource_Ingressi",
                               {QStringLiteral("_ID"), QStringLiteral("_AttSirIngresso")});
    // PickList style with the siren texts as items, so the row stores one of the list's entries
    // rather than free text.
    const QStringList& sirens = lookupLists().SirenTexts;
    editedGrid(grid).addComboColumn(
        QStringLiteral("_AttSirIngresso"),
        {[&] { return sirens; }, CellComboBox::Style::PickList,
         [this](const ComboChange& change) { DBComboBoxChange(change, changeWindow()); }});
    Table& inputs = dm.CDSet_Ingressi;
    CellComboBox* editor = openEditor(grid, 1, u"_AttSirIngresso");
    ASSERT_NE(editor, nullptr);
    // Starting from item 0 makes the item after one Down key predictable: sirens[1].
    editor->setCurrentIndex(0);
    QTest::keyClick(editor, Qt::Key_Down); // the list's next item, as with the arrow keys
    finishQueuedWork();
    EXPECT_EQ(text(valueAt(inputs, 1, "_AttSirIngresso")), sirens[1]);
    EXPECT_FALSE(inputs.isEditing());
    EXPECT_FALSE(editorOpen(grid));
}

TEST_F(ComboEditingTest, ARefusedChoiceIsReportedAndLeavesTheRowAsItWas)
{
    QTableView& grid = addGrid(QStringLiteral("DBGrid15"), u"DataSource_Ingressi",
                               {QStringLiteral("_ID"), QStringLiteral("_TipoNc")});
    const QStringList& contacts = lookupLists().ContactTexts;
    ComboCellDelegate& delegate = editedGrid(grid);
    delegate.addComboColumn(QStringLiteral("_TipoNc"),
                            {[&] { return contacts; }, CellComboBox::Style::PickList,
                             [](const ComboChange&) { throw DatasetError(QStringLiteral("no")); }});
    // Records each editFailed signal; the test expects exactly one, carrying the thrown message.
    QSignalSpy failures(&delegate, &GridCellDelegate::editFailed);
    const QVariant before = valueAt(dm.CDSet_Ingressi, 1, "_TipoNc");
    CellComboBox* editor = openEditor(grid, 1, u"_TipoNc");
    ASSERT_NE(editor, nullptr);
    // Picks an item that differs from the stored text. If that text is item 0, item 1 is chosen,
    // otherwise item 0; text absent from the list gives indexOf -1 and also leads to 0.
    emit editor->activated(contacts.indexOf(text(before)) == 0 ? 1 : 0);
    finishQueuedWork();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.first().first().toString(), QStringLiteral("no"));
    // The row is expected to keep its old value and to leave edit state, so a refused choice is
    // undone and not left half applied.
    EXPECT_EQ(valueAt(dm.CDSet_Ingressi, 1, "_TipoNc"), before);
    EXPECT_FALSE(dm.CDSet_Ingressi.isEditing());
}

TEST_F(ComboEditingTest, ALookupStoresTheChosenKeyWithItsListRowCurrent)
{
    QTableView& grid = addGrid(QStringLiteral("DBGrid26"), u"DataSource_Ingressi",
                               {QStringLiteral("_ID"), QStringLiteral("_LinkUser")});
    Table& users = dm.CDSet_Utenti;
    QStringList closedUp;
    // A lookup column over the users' data source, with _Nome given for both field names, and a
    // callback that records the text of the field it receives each time it is called.
    editedGrid(grid).addLookupColumn(QStringLiteral("_LinkUser"),
                                     {&dm.dataSource(u"DataSource_Utenti"),
                                      QStringLiteral("_Nome"),
                                      QStringLiteral("_Nome"),
                                      [&](Field& field) { closedUp << field.asString(); },
                                      {}});
    // Users' row 5 is made current first so that the test can see whether opening and fitting the
    // list moves that table.
    users.setRecNo(5);
    CellComboBox* editor = openEditor(grid, 1, u"_LinkUser");
    ASSERT_NE(editor, nullptr);
    // One list item is expected for each users record.
    EXPECT_EQ(editor->count(), users.recordCount());

    QTest::keyClick(editor, Qt::Key_A);
    EXPECT_TRUE(editor->view()->isVisible()) << "any key opens the list";
    EXPECT_EQ(users.recNo(), 5) << "fitting the list does not move it";
    EXPECT_GE(editor->view()->minimumWidth(), editor->width());
    // The list is closed before the choice is emitted, so the choice arrives as it would after a
    // pick.
    editor->hidePopup();

    // Index 2 is the third list item and matches users' row 3 (rows from 1), as the expectations
    // below read it.
    emit editor->activated(2);
    finishQueuedWork();
    const QString third = text(valueAt(users, 3, "_Nome"));
    EXPECT_EQ(text(valueAt(dm.CDSet_Ingressi, 1, "_LinkUser")), third);
    // _LinkUserID is expected to equal the chosen user's _ID, which the change rule can only read
    // if users' row 3 is current when it runs.
    EXPECT_EQ(valueAt(dm.CDSet_Ingressi, 1, "_LinkUserID"), valueAt(users, 3, "_ID"))
        << "the rule reads the chosen user as current";
    EXPECT_EQ(users.recNo(), 3);
    // The callback is expected to run exactly once, with the chosen name.
    EXPECT_EQ(closedUp, QStringList{third});
    EXPECT_FALSE(dm.CDSet_Ingressi.isEditing());
}

TEST_F(ComboEditingTest, ABooleanCellIsNeverTypedIntoAndAClickTogglesOnlyNamedColumns)
{
    QTableView& grid =
        addGrid(QStringLiteral("DBGrid15"), u"DataSource_Ingressi",
                {QStringLiteral("_ID"), QStringLiteral("_Test"), QStringLiteral("_AutoEx")});
    editedGrid(grid).addToggleColumn(QStringLiteral("_Test"));
    Table& inputs = dm.CDSet_Ingressi;
    // Clicks the centre of the given cell inside the viewport, then lets queued work apply the
    // change.
    const auto click = [&](int row, QStringView field) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(cellOf(grid, row, field)).center());
        finishQueuedWork();
    };
    const bool test = valueAt(inputs, 2, "_Test").toBool();
    const bool autoEx = valueAt(inputs, 2, "_AutoEx").toBool();
    click(2, u"_Test");
    EXPECT_EQ(valueAt(inputs, 2, "_Test").toBool(), !test);
    click(2, u"_AutoEx");
    click(2, u"_AutoEx");
    EXPECT_EQ(valueAt(inputs, 2, "_AutoEx").toBool(), autoEx) << "not a toggle column";
    // Space and F2 are keys that can start an edit in an item view; here neither may change the
    // cell or open a line edit.
    QTest::keyClick(grid.viewport(), Qt::Key_Space);
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    EXPECT_EQ(valueAt(inputs, 2, "_AutoEx").toBool(), autoEx);
    EXPECT_EQ(grid.findChild<QLineEdit*>(), nullptr) << "no editor for a Boolean cell";
}

// ---- beginning rows -------------------------------------------------------------------------

class NewRowTest : public GridKitTest
{
protected:
    QTableView& gridWithNewRows(const QString& name, QStringView dataSource)
    {
        QTableView& grid =
            addGrid(name, dataSource, {QStringLiteral("_ID"), QStringLiteral("_Nome")});
        // NewRowKeys asks dm.BeforeInsert whether a row may be begun on a table, so the model's
        // own limit decides what a key can start.
        new NewRowKeys(grid, [this](const Table& table) { return dm.BeforeInsert(table); });
        window.show();
        return grid;
    }
};

TEST_F(NewRowTest, AUserCannotBeginARowPastTheModelsLimitWhileTheProgramStillCan)
{
    // Adds the Tarn model's data on top of the fixture's Gorm, which sets the row limits these
    // tests run against.
    dm.AddDataSet(Tarn);
    Table& inputs = dm.CDSet_Ingressi;
    QTableView& grid = gridWithNewRows(QStringLiteral("DBGrid15"), u"DataSource_Ingressi");
    const int rows = inputs.recordCount();
    inputs.last();
    // Down on the last row and then Insert both ask to begin a row; for the inputs table neither
    // may add one.
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Insert);
    EXPECT_EQ(inputs.recordCount(), rows);
    EXPECT_FALSE(inputs.isEditing());

    // The program appends and posts a row directly, bypassing the key handler; the grid's model is
    // expected to grow by one to follow it.
    inputs.append();
    inputs.fieldByName(u"_ID").setAsInteger(rows + 1);
    inputs.post();
    EXPECT_EQ(inputs.recordCount(), rows + 1);
    EXPECT_EQ(grid.model()->rowCount(), rows + 1);
}

TEST_F(NewRowTest, DownOnTheLastRowBeginsARowThatLeavingUnchangedDrops)
{
    dm.AddDataSet(Tarn);
    Table& outputs = dm.CDSet_Uscite;
    QTableView& grid = gridWithNewRows(QStringLiteral("DBGrid16"), u"DataSource_Uscite");
    const int rows = outputs.recordCount();
    outputs.last();
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(outputs.state(), Table::State::Insert);
    EXPECT_EQ(outputs.recordCount(), rows + 1);
    // currentIndex counts from 0, so row `rows` is the new last row, one past the old last one.
    EXPECT_EQ(grid.currentIndex().row(), rows) << "the grid is on the new row";
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(outputs.recordCount(), rows + 1) << "an untouched new row gets no other after it";

    // Leaving the untouched new row drops it: the count returns to `rows` and the table leaves
    // edit state.
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(outputs.recordCount(), rows);
    EXPECT_FALSE(outputs.isEditing());

    QTest::keyClick(&grid, Qt::Key_Insert);
    EXPECT_EQ(outputs.recordCount(), rows + 1);
    outputs.fieldByName(u"_Nome").setAsString(QStringLiteral("NUOVA"));
    // After _Nome is changed, leaving the row keeps it, so the count stays at rows + 1.
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(outputs.recordCount(), rows + 1) << "a changed row is kept";
}

// ---- the plain cell editor ------------------------------------------------------------------

// What the user types into a text cell is held to the field's mask, or else to its size.
TEST_F(GridKitTest, ATextCellsEditorObeysItsFieldsMaskAndSize)
{
    QTableView& grid =
        addGrid(QStringLiteral("DBGrid6"), u"DataSource_Utenti",
                {QStringLiteral("_ID"), QStringLiteral("_Nome"), QStringLiteral("_Codice"),
                 QStringLiteral("_TipolUtenti")});
    grid.setItemDelegate(new GridCellDelegate(grid));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Each case gives a field, the keys typed and the text expected in the field. The cut lengths
    // of 16 and 60 characters are what the fields' sizes are expected to allow.
    const struct
    {
        const char* field;
        QString typed;
        QString stored;
    } cases[] = {
        {"_Codice", QStringLiteral("12ab"), QStringLiteral("12")},     // six optional digits
        {"_Codice", QStringLiteral("1234567"), QStringLiteral("123456")},
        {"_Nome", QStringLiteral("porta"), QStringLiteral("PORTA")},   // upper case
        {"_Nome", QStringLiteral("A").repeated(20), QStringLiteral("A").repeated(16)},
        {"_TipolUtenti", QStringLiteral("x").repeated(70), QStringLiteral("x").repeated(60)},
    };
    Table& users = dm.CDSet_Utenti;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const QModelIndex cell = cellOf(grid, 3, QString::fromLatin1(c.field));
        grid.setCurrentIndex(cell);
        grid.edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(cell));
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        // The editor is cleared and the cursor put at the start so a masked field takes the keys
        // from its first position.
        editor->clear();
        editor->setCursorPosition(0);
        QTest::keyClicks(editor, c.typed);
        // Return ends the edit; the grid commits it later, so queued work is finished before the
        // row is read.
        QTest::keyClick(editor, Qt::Key_Return);
        finishQueuedWork();
        EXPECT_EQ(text(valueAt(users, 3, c.field)), c.stored);
        EXPECT_FALSE(users.isEditing());
    }
}

// ---- re-fitting -----------------------------------------------------------------------------

TEST_F(GridKitTest, ATitleClickRefitsTheColumns)
{
    QTableView& grid = addGrid(QStringLiteral("DBGrid1"), u"DataSource_Ingressi",
                               {QStringLiteral("_ID"), QStringLiteral("_Nome")});
    // Tag 16 is set on _Nome as the refitting code expects; the same tag is used in the next test.
    dm.CDSet_Ingressi.fieldByName(u"_Nome").setTag(16);
    refitColumnsOnTitleClick(grid);
    window.show();
    QHeaderView& header = *grid.horizontalHeader();
    // The logical index of the column shown second, which is _Nome's under the fields given to
    // addGrid.
    const int nome = header.logicalIndex(1);
    // The column is first made narrow, so a refit has to widen it.
    header.resizeSection(nome, 40);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      QPoint(header.sectionViewportPosition(nome) + 10, header.height() / 2));
    // After the click, _Nome's right edge is expected to meet the viewport's right edge, so the
    // columns fill the grid's width.
    EXPECT_EQ(header.sectionViewportPosition(nome) + header.sectionSize(nome),
              grid.viewport()->width());
}

// Rows changed in one go, as a transfer or a copy to the selection changes them, are fitted
// once after them, however many they are.
TEST_F(GridKitTest, RowsChangedInOneGoAreFittedOnceAfterThem)
{
    QTableView& grid = addGrid(QStringLiteral("DBGrid10"), u"DataSource_Ingressi",
                               {QStringLiteral("_ID"), QStringLiteral("_Nome")});
    Table& inputs = dm.CDSet_Ingressi;
    inputs.fieldByName(u"_Nome").setTag(16);
    grid.resize(200, 400);
    // Titles are kept whole and columns kept fitted, as on the main window, so changes to the rows
    // can start a refit.
    keepTitlesWhole(grid); // as on the main window: no value is cut, a narrow grid scrolls
    keepColumnsFitted(grid);
    QHeaderView& header = *grid.horizontalHeader();
    const int nome = header.logicalIndex(1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int fits = 0;
    // Counts each resize of the _Nome column; every fit of that column is expected to show up as
    // one resize.
    QObject::connect(&header, &QHeaderView::sectionResized,
                     [&fits, nome](int section) { fits += section == nome ? 1 : 0; });

    const QString widest = QStringLiteral("W").repeated(16);
    for (int row = 1; row <= inputs.recordCount(); ++row) {
        inputs.setRecNo(row);
        inputs.edit();
        // Row r gets r % 16 + 1 W's; for example row 15 gets 16, the whole widest text, so the
        // final width check needs at least 15 rows.
        inputs.fieldByName(u"_Nome").setAsString(widest.left(row % 16 + 1));
        inputs.post();
    }
    // The rows change synchronously in the loop above, so any fit must still be waiting in the
    // queue at this point.
    EXPECT_EQ(fits, 0) << "nothing is fitted while the rows change";
    finishQueuedWork();
    EXPECT_EQ(fits, 1);
    // The single fit must make room for the widest text written, which is measured in the grid's
    // font.
    EXPECT_GE(header.sectionSize(nome), grid.fontMetrics().horizontalAdvance(widest));
}

} // namespace
} // namespace kvr::test
