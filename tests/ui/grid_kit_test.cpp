/*
 * Tests the grid helpers on the fixture's tables: copying a combo choice, a Boolean toggle, an
 * integer or a lookup value from the current record to the selected rows; finding columns by field
 * name; sorting by one field; sharing a grid's width among its columns; and breaking header titles
 * at blanks. A test builds a QTableView with addGrid from a data source and a list of fields, sets
 * the current record and the selected rows with select, writes the current record, calls the
 * helper and then reads every record back through valueAt. Records are counted from 1, but
 * selectedRows reports the grid's rows from 0, so records 1, 3 and 5 come back as {0, 2, 4}. The
 * tests share the fixture's dm tables, its window and the warnings it collects.
 */
#include "grid_kit_fixture.h"
#include "whole_titles.h"

#include "grid/apply_to_selection.h"
#include "grid/column_measures.h"
#include "grid/combo_change.h"
#include "grid/fit_grid_columns.h"
#include "grid/grid_refits.h"
#include "grid/grid_selection.h"
#include "grid/sort_by_field.h"
#include "grid/title_lines.h"

#include "dataset/dataset_error.h"
#include "texts/lookup_lists.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>

namespace kvr::test {
namespace {

// ---- copying a chosen value to the selection ----------------------------------------------

TEST_F(GridKitTest, AComboValueReachesTheSelectedRowsOnlyWhenSeveralAreSelected)
{
    QTableView& grid = addGrid(QStringLiteral("DBGrid15"), u"DataSource_Ingressi",
                               {QStringLiteral("_ID"), QStringLiteral("_AttSirIngresso")});
    Table& inputs = dm.CDSet_Ingressi;
    Field& siren = inputs.fieldByName(u"_AttSirIngresso");
    const QStringList& sirens = lookupLists().SirenTexts;
    // All five rows start from the first siren text, so a row the copy skips still reads sirens[0]
    // and a row it reaches reads another text.
    for (int row = 1; row <= 5; ++row) {
        inputs.setRecNo(row);
        storeChoice(siren, sirens[0]);
        inputs.post();
    }

    // One selected row, even another than the current one, is no selection to copy to.
    select(grid, inputs, 2, {3});
    // storeChoice writes only the current record, row 2. With a single row selected no copy
    // follows, so row 3 keeps sirens[0].
    storeChoice(siren, sirens[1]);
    // The call takes the field, the chosen index and a flag. With the flag false the change is
    // copied; the open-list test below shows that true stops the copy.
    DBComboBoxChange({siren, 1, false}, changeWindow());
    EXPECT_EQ(text(valueAt(inputs, 2, "_AttSirIngresso")), sirens[1]);
    EXPECT_EQ(text(valueAt(inputs, 3, "_AttSirIngresso")), sirens[0]);

    // The current row need not be selected: it joins the selection.
    select(grid, inputs, 1, {3, 5});
    // Current row 1 is outside the selection {3, 5}, yet rows 1, 3 and 5 all end with sirens[2],
    // while rows 2 and 4 keep their earlier values.
    storeChoice(siren, sirens[2]);
    DBComboBoxChange({siren, 2, false}, changeWindow());
    for (const int row : {1, 3, 5})
        EXPECT_EQ(text(valueAt(inputs, row, "_AttSirIngresso")), sirens[2]) << row;
    EXPECT_EQ(text(valueAt(inputs, 2, "_AttSirIngresso")), sirens[1]);
    EXPECT_EQ(text(valueAt(inputs, 4, "_AttSirIngresso")), sirens[0]);
    // After copying, the current record is back on row 1, nothing is left in edit and the grid's
    // selection is unchanged.
    EXPECT_EQ(inputs.recNo(), 1);
    EXPECT_FALSE(inputs.isEditing());
    EXPECT_EQ(selectedRows(grid), (QList<int>{0, 2, 4}));
}

// Both the inputs grid and the outputs grid are checked, because the word in _Msg2 and its number
// in _IMsg2 must change together on each.
TEST_F(GridKitTest, AVocabularyWordAndItsIdChangeTogetherOnEverySelectedRow)
{
    struct Case
    {
        const char* grid;
        const char16_t* dataSource;
        Table& table;
    };
    const Case cases[] = {{"DBGrid10", u"DataSource_Ingressi", dm.CDSet_Ingressi},
                          {"DBGrid16", u"DataSource_Uscite", dm.CDSet_Uscite}};
    // The combo index is also the number stored in _IMsg2, as the loop below checks row by row.
    const int item = 40; // a word the panel has a recording for
    const QString word = lookupLists().VocabularyList[item];
    ASSERT_FALSE(word.isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        QTableView& grid = addGrid(QString::fromLatin1(c.grid), c.dataSource,
                                   {QStringLiteral("_ID"), QStringLiteral("_Msg2")});
        // Row 2 is outside the selection, so its word and id are read first to prove they survive
        // the copy.
        const QVariant untouchedWord = valueAt(c.table, 2, "_Msg2");
        const QVariant untouchedId = valueAt(c.table, 2, "_IMsg2");
        select(grid, c.table, 1, {1, 3, 4});
        storeChoice(c.table.fieldByName(u"_Msg2"), word);
        DBComboBoxChange({c.table.fieldByName(u"_Msg2"), item, false}, changeWindow());
        for (const int row : {1, 3, 4}) {
            EXPECT_EQ(text(valueAt(c.table, row, "_Msg2")), word) << row;
            EXPECT_EQ(valueAt(c.table, row, "_IMsg2").toInt(), item) << row;
        }
        EXPECT_EQ(valueAt(c.table, 2, "_Msg2"), untouchedWord);
        EXPECT_EQ(valueAt(c.table, 2, "_IMsg2"), untouchedId);
        EXPECT_FALSE(c.table.isEditing());
    }
}

TEST_F(GridKitTest, AWordChangedWhileTheListIsOpenIsNotCopied)
{
    QTableView& grid = addGrid(QStringLiteral("DBGrid10"), u"DataSource_Ingressi",
                               {QStringLiteral("_ID"), QStringLiteral("_Msg1")});
    Table& inputs = dm.CDSet_Ingressi;
    const QVariant otherWord = valueAt(inputs, 2, "_Msg1");
    select(grid, inputs, 1, {1, 2});
    storeChoice(inputs.fieldByName(u"_Msg1"), QStringLiteral("PORTA"));
    // With the flag true, the selected row 2 keeps its word and the current record's _IMsg1 does
    // not take index 3 either, so neither the copy nor the id update happens.
    DBComboBoxChange({inputs.fieldByName(u"_Msg1"), 3, true}, changeWindow());
    EXPECT_EQ(valueAt(inputs, 2, "_Msg1"), otherWord);
    EXPECT_NE(inputs.fieldByName(u"_IMsg1").asInteger(), 3);
}

TEST_F(GridKitTest, OnlyTheArmingFunctionsEnableThePartialsOfTheCurrentAndSelectedInputs)
{
    QTableView& grid = addGrid(QStringLiteral("DBGrid15"), u"DataSource_Ingressi",
                               {QStringLiteral("_ID"), QStringLiteral("_FuncIngresso")});
    Table& inputs = dm.CDSet_Ingressi;
    Field& function = inputs.fieldByName(u"_FuncIngresso");
    const LookupLists& lists = lookupLists();
    // Each function code is paired with whether choosing it should set _EnablePzX: O, Z and Y do,
    // while A, - and T do not. The cases alternate, so a value left over from the previous case
    // would show.
    const struct
    {
        const char* code;
        bool armsPartials;
    } cases[] = {{"O", true}, {"A", false}, {"Z", true}, {"-", false}, {"Y", true}, {"T", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // textOfCode finds the display text for a code through the parallel text and code lists.
        // The combo index is then recovered with indexOf on that same text.
        const QString chosen = textOfCode(lists.InputFunctionTexts, lists.InputFunctionCodes,
                                          QString::fromLatin1(c.code));
        // Row 2 is not selected and keeps whatever the previous case left, so it is read afresh on
        // each pass.
        const QVariant untouched = valueAt(inputs, 2, "_FuncIngresso");
        select(grid, inputs, 1, {3, 4});
        storeChoice(function, chosen);
        DBComboBoxChange(
            {function, static_cast<int>(lists.InputFunctionTexts.indexOf(chosen)), false},
            changeWindow());
        for (const int row : {1, 3, 4}) {
            EXPECT_EQ(text(valueAt(inputs, row, "_FuncIngresso")), chosen) << row;
            // _EnablePzX follows the chosen function on the current row and on both selected rows
            // alike.
            EXPECT_EQ(valueAt(inputs, row, "_EnablePzX").toBool(), c.armsPartials) << row;
        }
        EXPECT_EQ(valueAt(inputs, 2, "_FuncIngresso"), untouched);
    }
}

TEST_F(GridKitTest, TheRadioTypeWarnsOncePerChangeAndIsStillStored)
{
    // The warning text is compared verbatim, including its \r\n line break.
    EXPECT_EQ(radioInputWarning(),
              QStringLiteral("Attenzione!! assicurarsi di avere gi\u00e0 effettuato\r\n"
                             "l\"acquisizione dei dispositivi Radio"));
    QTableView& grid = addGrid(QStringLiteral("DBGrid15"), u"DataSource_Ingressi",
                               {QStringLiteral("_ID"), QStringLiteral("_TipoIngresso")});
    Table& inputs = dm.CDSet_Ingressi;
    Field& type = inputs.fieldByName(u"_TipoIngresso");
    const QStringList& types = lookupLists().BalanceTexts16;

    select(grid, inputs, 1, {1, 2});
    storeChoice(type, types[3]);
    // Index 3 raises the radio warning. It appears once, although two rows take the new type, and
    // the type is stored regardless.
    DBComboBoxChange({type, 3, false}, changeWindow());
    EXPECT_EQ(warnings, QStringList{radioInputWarning()});
    EXPECT_EQ(text(valueAt(inputs, 1, "_TipoIngresso")), types[3]);
    EXPECT_EQ(text(valueAt(inputs, 2, "_TipoIngresso")), types[3]);

    storeChoice(type, types[8]);
    // Row 2 is still selected from before, so index 8 reaches it, and the warnings list stays at
    // one entry.
    DBComboBoxChange({type, 8, false}, changeWindow());
    EXPECT_EQ(warnings.size(), 1) << "no radio, no warning";
    EXPECT_EQ(text(valueAt(inputs, 2, "_TipoIngresso")), types[8]);
}

TEST_F(GridKitTest, ThePilotFunctionAloneLetsAnOutputCallPhones)
{
    addGrid(QStringLiteral("DBGrid27"), u"DataSource_Uscite",
            {QStringLiteral("_ID"), QStringLiteral("_FunzioneUscita")});
    Table& outputs = dm.CDSet_Uscite;
    Field& function = outputs.fieldByName(u"_FunzioneUscita");
    const LookupLists& lists = lookupLists();
    const QString pilot =
        textOfCode(lists.OutputFunctionTexts1, lists.OutputFunctionCodes1, QStringLiteral("P"));
    // No rows are selected here, so only the current record, row 2, is changed.
    outputs.setRecNo(2);
    for (const bool choosePilot : {true, false}) {
        const QString chosen = choosePilot ? pilot : lists.OutputFunctionTexts1.first();
        storeChoice(function, chosen);
        // Index 0 is passed on both passes, so _EnableAssociaTelx follows the stored text and not
        // the index. The second pass also shows that the flag is cleared again when a non-pilot
        // function replaces the pilot.
        DBComboBoxChange({function, 0, false}, changeWindow());
        EXPECT_EQ(outputs.fieldByName(u"_EnableAssociaTelx").asBoolean(), choosePilot)
            << chosen.toStdString();
        EXPECT_FALSE(outputs.isEditing());
    }
}

TEST_F(GridKitTest, APartialOrGroupWordTakesItsIdOnTheCurrentRowOnly)
{
    // These tables are changed without a grid. The word takes its id, 12, on the current record
    // only, and row 1 keeps its own id.
    for (Table* table : {&dm.CDSet_Parziali, &dm.CDSet_Group}) {
        SCOPED_TRACE(table->name().toStdString());
        table->setRecNo(2);
        storeChoice(table->fieldByName(u"_Msg1"), QStringLiteral("ZONA"));
        DBComboBoxChange({table->fieldByName(u"_Msg1"), 12, false}, changeWindow());
        EXPECT_EQ(valueAt(*table, 2, "_IMsg1").toInt(), 12);
        EXPECT_NE(valueAt(*table, 1, "_IMsg1").toInt(), 12);
        EXPECT_FALSE(table->isEditing());
    }
}

TEST_F(GridKitTest, ContactIdCodesAreCopiedOverTheirOwnGrid)
{
    QTableView& grid = addGrid(QStringLiteral("DBGrid39"), u"DataSource_Utenti",
                               {QStringLiteral("_ID"), QStringLiteral("_FPT_Ins")});
    Table& users = dm.CDSet_Utenti;
    select(grid, users, 1, {1, 2});
    storeChoice(users.fieldByName(u"_FPT_Ins"), QStringLiteral("4A"));
    // DBComboBoxIDCChange copies the code field _FPT_Ins to the selected row 2.
    DBComboBoxIDCChange({users.fieldByName(u"_FPT_Ins"), 0, false}, changeWindow());
    EXPECT_EQ(text(valueAt(users, 2, "_FPT_Ins")), QStringLiteral("4A"));

    const QVariant otherName = valueAt(users, 2, "_Nome");
    storeChoice(users.fieldByName(u"_Nome"), QStringLiteral("MARIO"));
    // Called for _Nome, the same function leaves the selected row alone.
    DBComboBoxIDCChange({users.fieldByName(u"_Nome"), 0, false}, changeWindow());
    EXPECT_EQ(valueAt(users, 2, "_Nome"), otherName) << "not a code combo: nothing is copied";
}

// ---- Boolean cells --------------------------------------------------------------------------

class BooleanCellTest : public GridKitTest
{
protected:
    // Puts rows 1 to 4 into a known state: _EnablePzX is false only on row 2, and _Pz1 and _Test
    // are false everywhere.
    void SetUp() override
    {
        GridKitTest::SetUp();
        // The grid shows _Test in column 2, which the refusal test makes the current cell.
        grid = &addGrid(QStringLiteral("DBGrid26"), u"DataSource_Ingressi",
                        {QStringLiteral("_ID"), QStringLiteral("_Pz1"), QStringLiteral("_Test")});
        // Rows 1 to 4: partials enabled on 1, 3 and 4, no partial and no test set.
        for (int row = 1; row <= 4; ++row) {
            inputs.setRecNo(row);
            inputs.edit();
            inputs.fieldByName(u"_EnablePzX").setAsBoolean(row != 2);
            inputs.fieldByName(u"_Pz1").setAsBoolean(false);
            inputs.fieldByName(u"_Test").setAsBoolean(false);
            inputs.post();
        }
    }

    // Reads one Boolean field for records 1 to 4 in order, so each expectation lists the values as
    // {row 1, row 2, row 3, row 4}.
    QList<bool> column(const char* field) const
    {
        QList<bool> values;
        for (int row = 1; row <= 4; ++row)
            values << valueAt(inputs, row, field).toBool();
        return values;
    }

    // These references are bound when the fixture is built, after the base class has set up dm.
    Table& inputs = dm.CDSet_Ingressi;
    Field& partial = inputs.fieldByName(u"_Pz1");
    Field& test = inputs.fieldByName(u"_Test");
    // _EnablePzX serves as the guard passed to ToggleBooleanCell for the partial field.
    Field& guard = inputs.fieldByName(u"_EnablePzX");
    QTableView* grid = nullptr;
};

TEST_F(BooleanCellTest, AClickInvertsTheFieldOnTheCurrentAndEverySelectedRow)
{
    select(*grid, inputs, 1, {2, 3});
    // The current row 1 and the selected rows 2 and 3 turn true, while row 4 stays false. The
    // second click turns the same three rows back to false.
    ToggleBooleanCell(test, *grid);
    EXPECT_EQ(column("_Test"), (QList<bool>{true, true, true, false}));
    ToggleBooleanCell(test, *grid);
    EXPECT_EQ(column("_Test"), (QList<bool>{false, false, false, false}));
    EXPECT_EQ(inputs.recNo(), 1);
}

TEST_F(BooleanCellTest, AGuardKeepsTheValueFromRowsItDoesNotAllow)
{
    select(*grid, inputs, 1, {1, 2, 4});
    // Row 2's guard is false, so of the current row 1 and the selected rows 1, 2 and 4, only rows
    // 1 and 4 become true.
    ToggleBooleanCell(partial, *grid, &guard);
    EXPECT_EQ(column("_Pz1"), (QList<bool>{true, false, false, true}));

    select(*grid, inputs, 2, {2, 3});
    // With the current row 2 refused by its guard, even row 3, which its guard allows, keeps
    // false.
    ToggleBooleanCell(partial, *grid, &guard);
    EXPECT_EQ(column("_Pz1"), (QList<bool>{true, false, false, true}))
        << "a click on a row its guard does not allow changes nothing";
}

TEST_F(BooleanCellTest, ARowThatRefusesTheValueIsNamedAndTheGridStaysUsable)
{
    // The handler makes record 3 refuse any change to _Test.
    test.setOnChange([](Field& field) {
        if (field.dataSet().recNo() == 3)
            throw DatasetError(QStringLiteral("valore non ammesso"));
    });
    select(*grid, inputs, 1, {1, 2, 3, 4});
    // Sets the current cell to the _Test column without touching the selection, so the test can
    // check that both are restored after the failure.
    grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 2),
                                            QItemSelectionModel::NoUpdate);
    try {
        ToggleBooleanCell(test, *grid);
        FAIL() << "the third row refuses";
    } catch (const DatasetError& error) {
        // The handler's message comes back prefixed with the record that refused the change.
        EXPECT_EQ(error.message(), QStringLiteral("Riga 3: valore non ammesso"));
    }
    // Rows 1 and 2 took true. Row 3's change did not stay, and row 4 was never reached.
    EXPECT_EQ(column("_Test"), (QList<bool>{true, true, false, false}))
        << "rows before the failure keep the value, the rest are not visited";
    // After the throw, the table is out of edit, its controls are not left disabled, the record is
    // back on 1 and the model still shows every record.
    EXPECT_FALSE(inputs.isEditing());
    EXPECT_FALSE(inputs.controlsDisabled());
    EXPECT_EQ(inputs.recNo(), 1);
    EXPECT_EQ(grid->model()->rowCount(), inputs.recordCount());
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 2)) << "the current cell is back";
    EXPECT_EQ(selectedRows(*grid), (QList<int>{0, 1, 2, 3})) << "the selection is kept";

    test.setOnChange(nullptr);
    // Starting from {true, true, false, false}, inverting each row on its own would end where it
    // started after two clicks. Ending all true shows that each click writes the inverse of the
    // current row's value to every row: first false, then true.
    ToggleBooleanCell(test, *grid);
    ToggleBooleanCell(test, *grid);
    EXPECT_EQ(column("_Test"), (QList<bool>{true, true, true, true})) << "and works again";
}

TEST_F(BooleanCellTest, AnIntegerCopyKeepsTheSelectionThroughTheSuspendedControls)
{
    select(*grid, inputs, 2, {2, 4});
    // The value 9 is posted on the current row 2 before being copied. Row 3 is not selected and
    // keeps its own value.
    inputs.edit();
    inputs.fieldByName(u"_ImpulsiIngresso").setAsInteger(9);
    inputs.post();
    ApplyIntegerToSelection(inputs.fieldByName(u"_ImpulsiIngresso"), *grid);
    EXPECT_EQ(valueAt(inputs, 4, "_ImpulsiIngresso").toInt(), 9);
    EXPECT_NE(valueAt(inputs, 3, "_ImpulsiIngresso").toInt(), 9);
    // The selection {2, 4} survives the copy as grid rows {1, 3}, and the current record stays 2.
    EXPECT_EQ(selectedRows(*grid), (QList<int>{1, 3}));
    EXPECT_EQ(inputs.recNo(), 2);
}

TEST_F(BooleanCellTest, ALookupValueReachesOnlySelectedRowsWithPartials)
{
    Field& user = inputs.fieldByName(u"_LinkUser");
    // The name comes from row 3 of the users table and must differ from row 2's link, so that an
    // unwanted copy would show.
    const QString name = text(valueAt(dm.CDSet_Utenti, 3, "_Nome"));
    ASSERT_NE(text(valueAt(inputs, 2, "_LinkUser")), name);
    select(*grid, inputs, 1, {1, 2, 3});
    // The edit is left open here; the helper ends it, as isEditing shows afterwards.
    inputs.edit();
    user.setAsString(name);
    ApplyLookupToSelection(user, *grid);
    EXPECT_EQ(text(valueAt(inputs, 1, "_LinkUser")), name);
    // Row 2's _EnablePzX is false from SetUp, so the lookup skips it even though it is selected.
    EXPECT_NE(text(valueAt(inputs, 2, "_LinkUser")), name) << "no partials there";
    EXPECT_EQ(text(valueAt(inputs, 3, "_LinkUser")), name);
    EXPECT_FALSE(inputs.isEditing());
}

// ---- ordering and fitting -------------------------------------------------------------------

// A grid's columns are found by the names of their fields; a name the grid's table lacks stops
// the caller instead of passing for the first column or a column without a title.
TEST_F(GridKitTest, ColumnsAreFoundByFieldNameAndAMisspeltNameIsRefused)
{
    QTableView& grid =
        addGrid(QStringLiteral("Inputs"), u"DataSource_Ingressi",
                {QStringLiteral("_ID"), QStringLiteral("_Nome"), QStringLiteral("_Msg1")});
    // Columns are counted in the order the fields were given to addGrid, with _ID as 0.
    EXPECT_EQ(ColumnIndexByField(grid, u"_Nome"), 1);
    EXPECT_EQ(ColumnIndexByField(grid, u"_Msg1"), 2);
    // A table field that the grid does not show gives column 0 and an empty title, while a name
    // the table lacks throws DatasetError.
    EXPECT_EQ(ColumnIndexByField(grid, u"_Msg2"), 0) << "a field the grid does not show";
    EXPECT_EQ(columnTitle(grid, u"_Msg2"), QString()) << "a field the grid does not show";
    EXPECT_THROW(ColumnIndexByField(grid, u"_Nom"), DatasetError);
    EXPECT_THROW(setColumnTitle(grid, u"_Nom", QStringLiteral("NOME")), DatasetError);
    EXPECT_THROW(columnTitle(grid, u"_Nom"), DatasetError);
    // addGrid gives no titles, so each column's title is its field name.
    EXPECT_EQ(columnTitle(grid, u"_Nome"), QStringLiteral("_Nome")) << "titles are left alone";
}

TEST_F(GridKitTest, SortingOneFieldGoesAscendingThenDescendingThenAscending)
{
    Table& inputs = dm.CDSet_Ingressi;
    const auto firstName = [&] { return text(valueAt(inputs, 1, "_Nome")); };
    const auto lastName = [&] { return text(valueAt(inputs, inputs.recordCount(), "_Nome")); };
    // Each call on the same field flips the index between the field's name followed by __IdxA and
    // by __IdxD, starting with ascending.
    const char* expected[] = {"_Nome__IdxA", "_Nome__IdxD", "_Nome__IdxA"};
    for (const char* index : expected) {
        ASSERT_TRUE(SortByField(inputs, QStringLiteral("_Nome")));
        EXPECT_EQ(inputs.indexName(), QString::fromLatin1(index));
        const bool ascending = QByteArray(index).endsWith('A');
        // Comparing the first and last records' names checks the order actually applied. This
        // assumes the two names differ.
        EXPECT_EQ(firstName() < lastName(), ascending) << index;
    }
}

TEST_F(GridKitTest, SortingRefusesFieldsItCannotOrder)
{
    Table& installations = dm.CDSet_Kelvaro;
    for (const char* field : {"_NoSuchField", "_Nota" /* memo */, "_Messaggi" /* nested */}) {
        // An unknown field, a memo field and a nested field are all refused, and no index is left
        // set on the table.
        EXPECT_FALSE(SortByField(installations, QString::fromLatin1(field))) << field;
        EXPECT_TRUE(installations.indexName().isEmpty()) << field;
    }
}

// The inputs' names are long, their first message words short: short of room, the names keep
// the larger part of what is left beyond the titles.
TEST_F(GridKitTest, ColumnsGetTheirTitlesThenTheirValuesThenShareWhatIsLeftAndKeepTheirTag)
{
    Table& inputs = dm.CDSet_Ingressi;
    // Row 3 gets a long name, so the _Nome column needs far more than its title, and more than
    // _Msg1 needs.
    inputs.setRecNo(3);
    inputs.edit();
    inputs.fieldByName(u"_Nome").setAsString(QStringLiteral("INGRESSO CON UN NOME LUNGO"));
    inputs.post();
    QTableView& grid =
        addGrid(QStringLiteral("DBGrid10"), u"DataSource_Ingressi",
                {QStringLiteral("_ID"), QStringLiteral("_Nome"), QStringLiteral("_Msg1")});
    // The tag is read as each column's floor: _ID's 0 keeps it out of the sharing, _Nome may
    // shrink to 30 and _Msg1 to 20.
    inputs.fieldByName(u"_ID").setTag(0);
    inputs.fieldByName(u"_Nome").setTag(30);
    inputs.fieldByName(u"_Msg1").setTag(20);
    // Row numbers would give way before any column and widen the room: the sharing between the
    // columns is what is measured here.
    grid.verticalHeader()->hide();
    window.show();
    QHeaderView& header = *grid.horizontalHeader();
    const int kept = 50;
    // Column 0 is fixed at 50 and must keep that width in every case.
    header.resizeSection(header.logicalIndex(0), kept);
    ColumnMeasures& measures = ColumnMeasures::of(grid);
    struct Need
    {
        int section, floor, title, content;
    };
    QList<Need> needs;
    for (const int column : {1, 2}) {
        const int section = header.logicalIndex(column);
        ASSERT_GE(measures.titleWidth(section), header.sectionSizeHint(section))
            << "the title is whole by the header's own measure";
        // For each shared column this records its section, its floor from the tag, its title width
        // and the width its widest value needs.
        needs.append({section, columnField(grid, column)->tag(), measures.titleWidth(section),
                      measures.neededWidth(section)});
    }
    // The name column must gain more from its values beyond its title than the message column
    // does, or the final share check would prove nothing.
    ASSERT_GT(needs[0].content - needs[0].title, needs[1].content - needs[1].title);
    const auto sum = [&needs](int Need::*part) { return needs[0].*part + needs[1].*part; };
    const auto widthOf = [&header](const Need& need) { return header.sectionSize(need.section); };

    enum class Room
    {
        Plenty,
        BetweenValuesAndTitles,
        BetweenTitlesAndFloors,
        BelowFloors
    };
    // Each room lies between two sums. For example, with titles summing to 150 and values to 300,
    // BetweenValuesAndTitles gives (300 + 150) / 2 = 225 for the two columns.
    const struct
    {
        Room room;
        int free; // for the two shared columns
    } cases[] = {
        {Room::Plenty, sum(&Need::content) + 200},
        {Room::BetweenValuesAndTitles, (sum(&Need::content) + sum(&Need::title)) / 2},
        {Room::BetweenTitlesAndFloors, (sum(&Need::title) + sum(&Need::floor)) / 2},
        {Room::BelowFloors, sum(&Need::floor) - 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.room));
        // Adding the difference between the grid's width and its viewport's width gives a viewport
        // exactly c.free + kept wide, as the next line asserts.
        grid.resize(c.free + kept + grid.width() - grid.viewport()->width(), 300);
        ASSERT_EQ(grid.viewport()->width(), c.free + kept);
        FitGridColumns(grid);
        EXPECT_EQ(header.sectionSize(header.logicalIndex(0)), kept) << "no tag, not shared";
        // Below the floors each column takes exactly its tag: 30 and 20 sum to 50 against a free
        // width of 50 - 10 = 40. The columns therefore overflow, and the filled check is skipped.
        if (c.room != Room::BelowFloors) {
            EXPECT_EQ(widthOf(needs[0]) + widthOf(needs[1]), c.free) << "the grid is filled";
        }
        for (const Need& need : needs) {
            switch (c.room) {
            case Room::Plenty:
                EXPECT_GE(widthOf(need), need.content);
                break;
            case Room::BetweenValuesAndTitles:
                EXPECT_GE(widthOf(need), need.title);
                EXPECT_LE(widthOf(need), need.content);
                break;
            case Room::BetweenTitlesAndFloors:
                EXPECT_GE(widthOf(need), need.floor);
                EXPECT_LE(widthOf(need), need.title);
                break;
            case Room::BelowFloors:
                EXPECT_EQ(widthOf(need), need.floor);
                break;
            }
        }
        if (c.room == Room::BetweenValuesAndTitles) {
            // Where the room lies between titles and values, the column with the longer values
            // gets more width beyond its title.
            EXPECT_GT(widthOf(needs[0]) - needs[0].title, widthOf(needs[1]) - needs[1].title)
                << "the longer values take the larger share";
        }
    }
}

// Where a grid keeps its titles whole, short of room a title breaks at its blanks onto a second
// line, the values then coming before the titles' single lines; shorter still the grid scrolls
// sideways: no column is ever narrower than its whole title or its widest value.
TEST_F(GridKitTest, WholeTitlesTakeASecondLineAndThenTheGridScrollsSideways)
{
    Table& inputs = dm.CDSet_Ingressi;
    inputs.setRecNo(3);
    inputs.edit();
    inputs.fieldByName(u"_Nome").setAsString(QStringLiteral("INGRESSO CON UN NOME LUNGO"));
    inputs.post();
    // This grid is built by hand so that its titles can be given and kept whole.
    auto* grid = new QTableView(&window);
    styleGrid(*grid);
    showColumns(*grid, dm.dataSource(u"DataSource_Ingressi"),
                {{QStringLiteral("_ID"), QStringLiteral("N°")},
                 {QStringLiteral("_Nome"), QStringLiteral("NOME")},
                 {QStringLiteral("_Msg1"),
                  QStringLiteral("PRIMO MESSAGGIO VOCALE DEGLI INGRESSI DEL SISTEMA")}});
    setMinimumColumnWidths(*grid);
    keepTitlesWhole(*grid);
    grid->resize(800, 300);
    window.show();
    QHeaderView& header = *grid->horizontalHeader();
    const int kept = 50;
    header.resizeSection(header.logicalIndex(0), kept);
    // The header's height with single-line titles, taken before any fitting.
    const int oneLine = header.sizeHint().height();
    ColumnMeasures& measures = ColumnMeasures::of(*grid);
    const int name = header.logicalIndex(1);
    const int message = header.logicalIndex(2);
    const auto sum = [&](auto width) { return width(name) + width(message); };
    // titles is the room both columns need for one-line titles plus their values; wrapped is the
    // room for wrapped titles alone; values is the room for wrapped titles plus their values.
    const int titles = sum([&](int section) {
        return std::max(measures.titleWidth(section), measures.contentWidth(section));
    });
    const int wrapped = sum([&](int section) { return measures.wrappedTitleWidth(section); });
    const int values = sum([&](int section) {
        return std::max(measures.wrappedTitleWidth(section), measures.contentWidth(section));
    });
    // wrapped < values < titles must hold, so that each case below falls in a distinct range.
    ASSERT_LT(wrapped, values);
    ASSERT_LT(values, titles);

    enum class Room
    {
        OneLine,
        ValuesBeforeLines,
        Scrolling
    };
    // The first case fits titles on single lines. Between values and titles the titles wrap, and
    // below values the grid scrolls, including below wrapped. The last case widens the grid again,
    // and the titles must return to one line.
    const struct
    {
        Room room;
        int free; // for the two shared columns
    } cases[] = {
        {Room::OneLine, titles},
        {Room::ValuesBeforeLines, (values + titles) / 2},
        {Room::Scrolling, (wrapped + values) / 2},
        {Room::Scrolling, wrapped - 30},
        {Room::OneLine, titles + 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.free);
        grid->resize(c.free + kept + grid->width() - grid->viewport()->width(), 300);
        FitGridColumns(*grid);
        // The header takes its new height only after pending events are processed.
        QCoreApplication::processEvents(); // the header takes its height
        // The free room is read back from the viewport after fitting, rather than taken from the
        // case.
        const int free = grid->viewport()->width() - kept;
        const int given = sum([&header](int section) { return header.sectionSize(section); });
        for (const int section : {name, message}) {
            EXPECT_TRUE(titleIsWhole(header, section));
            // No column falls below its wrapped title or its widest value, whatever the room.
            EXPECT_GE(header.sectionSize(section), measures.wrappedTitleWidth(section));
            EXPECT_GE(header.sectionSize(section), measures.contentWidth(section));
        }
        if (c.room == Room::Scrolling) {
            // When scrolling, the two columns take exactly values, and the scroll bar's range
            // reaches the rest.
            EXPECT_EQ(given, values);
            EXPECT_GT(grid->horizontalScrollBar()->maximum(), 0) << "the rest can be reached";
        } else {
            EXPECT_EQ(given, free) << "the grid is filled";
        }
        if (c.room == Room::OneLine) {
            // The header's height shows whether the titles took a second line.
            EXPECT_EQ(header.height(), oneLine);
        } else {
            EXPECT_GT(header.height(), oneLine);
        }
    }
}

// A title is broken only at its blanks, as long as each line allows, and left as it is where it
// fits; the text layout alone would break after the "/" of a date.
TEST(TitleLinesTest, ATitleBreaksOnlyAtItsBlanks)
{
    // The title functions are measured here with a bold font.
    QFont font;
    font.setBold(true);
    const QFontMetricsF metrics(font);
    const auto widthOf = [&metrics](const char* line) {
        return titleLineWidth(metrics, QString::fromUtf8(line));
    };
    const struct
    {
        const char* title;
        int width;
        const char* lines;
    } cases[] = {
        {"FINE DATA(GG/MM)", widthOf("FINE DATA(GG/") + 1, "FINE\nDATA(GG/MM)"},
        {"FINE DATA(GG/MM)", widthOf("FINE DATA(GG/MM)"), "FINE DATA(GG/MM)"},
        {"TEMPO DI USCITA (Sec.)", widthOf("TEMPO DI USCITA"), "TEMPO DI USCITA\n(Sec.)"},
        {"TEMPO DI USCITA (Sec.)", widthOf("TEMPO DI"), "TEMPO DI\nUSCITA\n(Sec.)"},
        {"PARZIALI  1", widthOf("PARZIALI"), "PARZIALI\n1"},
        {"ESCLUSIONE", 10, "ESCLUSIONE"},
    };
    // The first case allows one unit beyond "FINE DATA(GG/" yet still breaks at the blank, not
    // after the slash. "PARZIALI  1" shows that a run of two blanks makes one break and no blank
    // is kept. "ESCLUSIONE" in a width of 10 has no blank and is left whole.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(titleLines(QString::fromUtf8(c.title), metrics, c.width),
                  QString::fromUtf8(c.lines));
    }
}

// The narrowest lines of a title break at the blanks that balance them best, on as many lines
// as it may take.
TEST(TitleLinesTest, TheNarrowestLinesOfATitleBreakAtItsBestBlanks)
{
    QFont font;
    font.setBold(true);
    const QFontMetricsF metrics(font);
    const struct
    {
        const char* title;
        int lines;
        // Each case gives a title, a number of lines and the line expected to be widest under the
        // best break. For "SUONO TEMPO INGRESSO", two lines make "SUONO TEMPO" widest and three
        // make "INGRESSO" widest, while a title with no blank, such as "ESCLUSIONE", stays whole.
        const char* widestLine;
    } cases[] = {
        {"PARZIALI 1", 2, "PARZIALI"},
        {"INIZIO DATA(GG/MM)", 2, "DATA(GG/MM)"},
        {"SUONO TEMPO INGRESSO", 2, "SUONO TEMPO"},
        {"ESCLUSIONE", 2, "ESCLUSIONE"},
        {"SUONO TEMPO INGRESSO", 3, "INGRESSO"},
        {"TEMPO DI USCITA (Sec.)", 3, "TEMPO DI"},
        {"TEMPO DI USCITA (Sec.)", 2, "USCITA (Sec.)"},
        {"PARZIALI  1", 3, "PARZIALI"},
        {"ESCLUSIONE", 3, "ESCLUSIONE"},
        {"TEMPO DI USCITA (Sec.)", 1, "TEMPO DI USCITA (Sec.)"},
    };
    // The result is compared with titleLineWidth of the expected widest line, so both sides use
    // the same measure.
    for (const auto& c : cases)
        EXPECT_EQ(narrowestTitleWidth(QString::fromUtf8(c.title), metrics, c.lines),
                  titleLineWidth(metrics, QString::fromUtf8(c.widestLine)))
            << c.title << " on " << c.lines;
}

} // namespace
} // namespace kvr::test
