#include "painted_cell.h"
#include "page_window_fixture.h"

#include "grid/cell_combo_box.h"
#include "grid/cell_painting.h"
#include "grid/combo_cell_delegate.h"
#include "grid/drawn_cell.h"
#include "grid/vocabulary_words.h"
#include "kit/page_grids.h"
#include "pages/outputs_page.h"

#include "dataset/table.h"
#include "texts/lookup_lists.h"

#include <QGroupBox>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace kvr {
namespace {

using test::itemsOf;
using test::valueAt;

class OutputsPageTest : public test::PageWindowTest
{
protected:
    void SetUp() override
    {
        PageWindowTest::SetUp();
        open(test::Gorm, 12);
    }

    Table& outputs() { return dm.CDSet_Uscite; }

    // The output-function text of a code ("I" inputs, "U" user codes, "P" pilot).
    static QString functionOf(const char* code)
    {
        const LookupLists& lists = lookupLists();
        return lists.OutputFunctionTexts1.at(
            lists.OutputFunctionCodes1.indexOf(QString::fromLatin1(code)));
    }

    void setOutput(int output, QStringView field, const QVariant& value)
    {
        Table& table = outputs();
        table.setRecNo(output);
        table.edit();
        table.fieldByName(field).setValue(value);
        table.post();
    }

    QGroupBox& box(QStringView name) { return component<QGroupBox>(name); }

    // Gives the vocabulary's word `id` a text.
    void setWord(int id, const QString& word)
    {
        Table& words = dm.CDSet_Messaggi;
        words.setRecNo(id + 1);
        words.edit();
        words.fieldByName(u"_Messaggio").setAsString(word);
        words.post();
    }

    // A cell painted on a picture of its own as its grid paints it, or with `handler` in place
    // of the page's.
    QImage painted(QTableView& view, int row, QStringView field,
                   const std::function<void(DrawnCell&)>& handler = {})
    {
        auto* page = window.findChild<OutputsPage*>();
        const auto pageHandler = [page](DrawnCell& cell) { page->DBGridUsciteDrawColumnCell(cell); };
        return test::paintedCell(view, cellOf(view, row, field), handler ? handler : pageHandler,
                                 pageHandler);
    }

    // The open in-place combo of a grid, after a click on the cell.
    CellComboBox* comboAfterClick(QTableView& view, int row, QStringView field)
    {
        showWidget(view);
        click(view, row, field);
        return qobject_cast<CellComboBox*>(view.indexWidget(cellOf(view, row, field)));
    }

};

// An output's `_ID` is its number on the panel: editing a row keeps it, gaps and all; only a row
// the user begins is numbered by its place, once it is posted.
TEST_F(OutputsPageTest, RowNumberingNumbersOnlyRowsTheUserBegins)
{
    Table& table = outputs();
    table.last();
    table.deleteRecord();
    table.last();
    table.edit();
    table.fieldByName(u"_ID").setAsInteger(9);
    table.post();
    const int rows = table.recordCount();
    ASSERT_EQ(valueAt(table, rows, "_ID").toInt(), 9);

    QTableView& DBGrid16 = grid(u"DBGrid16");
    showWidget(DBGrid16);
    ASSERT_TRUE(DBGrid16.model()->setData(cellOf(DBGrid16, rows, u"_Nome"), "LUCE"));
    EXPECT_EQ(valueAt(table, rows, "_Nome").toString(), "LUCE");
    EXPECT_EQ(valueAt(table, rows, "_ID").toInt(), 9);

    table.last();
    QTest::keyClick(&DBGrid16, Qt::Key_Down);
    ASSERT_EQ(table.state(), Table::State::Insert);
    ASSERT_TRUE(DBGrid16.model()->setData(cellOf(DBGrid16, rows + 1, u"_Nome"), "NUOVA"));
    EXPECT_TRUE(table.fieldByName(u"_ID").isNull()) << "numbered before it is posted";
    table.first();
    ASSERT_EQ(table.recordCount(), rows + 1);
    EXPECT_EQ(valueAt(table, rows, "_Nome").toString(), "NUOVA");
    EXPECT_EQ(valueAt(table, rows, "_ID").toInt(), rows + 1);
    EXPECT_EQ(valueAt(table, rows + 1, "_ID").toInt(), 9);
}

// Both inputs grids number the rows begun in them (the model lets the user begin them below
// the board's count); a row begun and left untouched is dropped.
TEST_F(OutputsPageTest, InputRowsBegunInEitherInputsGridAreNumbered)
{
    Table& inputs = dm.CDSet_Ingressi;
    const int boardInputs = dm.panelLimits().MaxBoardInputs;
    while (inputs.recordCount() > boardInputs - 2) {
        inputs.last();
        inputs.deleteRecord();
    }
    for (const char16_t* name : {u"DBGrid10", u"DBGrid15"}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        const int rows = inputs.recordCount();
        QTableView& inputsGrid = grid(name);
        showWidget(inputsGrid);
        inputs.last();
        QTest::keyClick(&inputsGrid, Qt::Key_Down);
        inputs.first();
        EXPECT_EQ(inputs.recordCount(), rows);

        inputs.last();
        QTest::keyClick(&inputsGrid, Qt::Key_Down);
        ASSERT_TRUE(inputsGrid.model()->setData(cellOf(inputsGrid, rows + 1, u"_Nome"), "PORTA"));
        inputs.first();
        ASSERT_EQ(inputs.recordCount(), rows + 1);
        EXPECT_EQ(valueAt(inputs, rows + 1, "_Nome").toString(), "PORTA");
        EXPECT_EQ(valueAt(inputs, rows + 1, "_ID").toInt(), rows + 1);
    }
}

// Each cell looks exactly as the kit's routine draws it with the Part's text.
TEST_F(OutputsPageTest, CellsArePaintedFramedLabelledOrAsCheckBoxes)
{
    const int vocabularyId = 3;
    setWord(vocabularyId, QStringLiteral("CANCELLO"));
    setOutput(2, u"_IMsg2", vocabularyId);
    setOutput(2, u"_FunzioneUscita", functionOf("P"));
    setOutput(3, u"_FunzioneUscita", functionOf("I"));
    outputs().setRecNo(1);
    const QString word = QStringLiteral("CANCELLO");
    const auto words = [this](int row) {
        QStringList texts;
        for (const char* field : {"_Msg1", "_Msg2", "_Msg3", "_Msg4"})
            texts << valueAt(outputs(), row, field).toString();
        return texts.join(u' ');
    };
    const QString function = valueAt(outputs(), 2, "_FunzioneUscita").toString();
    struct Case
    {
        const char16_t* grid;
        int row;
        const char16_t* field;
        std::function<void(DrawnCell&)> expected;
    };
    const Case cases[] = {
        {u"DBGrid16", 2, u"_Msg2", [&](DrawnCell& cell) { framedCell(cell, word); }},
        {u"DBGrid27", 2, u"_Nome", [&](DrawnCell& cell) { labelCell(cell, words(2)); }},
        {u"DBGrid29", 3, u"_Nome", [&](DrawnCell& cell) { labelCell(cell, words(3)); }},
        {u"DBGrid27", 2, u"_FunzioneUscita", [&](DrawnCell& cell) { framedCell(cell, function); }},
        {u"DBGrid27", 2, u"_AutoReset", [](DrawnCell& cell) { checkBoxCell(cell, true); }},
        {u"DBGrid29", 2, u"_AssociaTel3", [](DrawnCell& cell) { checkBoxCell(cell, true); }},
        {u"DBGrid29", 3, u"_AssociaTel3", [](DrawnCell& cell) { checkBoxCell(cell, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.grid).toStdString() + " " +
                     QString::fromUtf16(c.field).toStdString());
        QTableView& view = grid(c.grid);
        const QImage page = painted(view, c.row, c.field);
        EXPECT_EQ(page, painted(view, c.row, c.field, c.expected));
        EXPECT_NE(page, painted(view, c.row, c.field, [](DrawnCell& cell) {
            framedCell(cell, QStringLiteral("other"));
        })) << "the comparison tells cells apart";
    }
}

// The panel below the outputs follows the current output's function; two selected outputs
// show neither. The panels carry the current output's name.
TEST_F(OutputsPageTest, AssociationPanelFollowsTheOutputsFunctionAndSelection)
{
    setOutput(1, u"_FunzioneUscita", functionOf("I"));
    setOutput(2, u"_FunzioneUscita", functionOf("U"));
    setOutput(3, u"_FunzioneUscita", functionOf("P"));
    setOutput(2, u"_Nome", QStringLiteral("SIRENA"));
    QTableView& DBGrid27 = grid(u"DBGrid27");
    showWidget(DBGrid27);
    const struct
    {
        int output;
        bool inputs;
        bool users;
    } cases[] = {{1, true, false}, {2, false, true}, {3, false, false}, {1, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        click(DBGrid27, c.output, u"_Nome");
        EXPECT_EQ(outputs().recNo(), c.output);
        EXPECT_EQ(!box(u"GroupBox10").isHidden(), c.inputs);
        EXPECT_EQ(!box(u"GroupBox61").isHidden(), c.users);
        EXPECT_EQ(box(u"GroupBox26").title(), valueAt(outputs(), c.output, "_Nome").toString());
        EXPECT_EQ(box(u"GroupBox64").title(), box(u"GroupBox26").title());
    }
    EXPECT_EQ(box(u"GroupBox26").title(), QStringLiteral("USCITA 1"));

    QTest::mouseClick(DBGrid27.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      DBGrid27.visualRect(cellOf(DBGrid27, 2, u"_Nome")).center());
    ASSERT_EQ(DBGrid27.selectionModel()->selectedRows().size(), 2);
    EXPECT_TRUE(box(u"GroupBox10").isHidden());
    EXPECT_TRUE(box(u"GroupBox61").isHidden());

    // A function chosen for the current output shows its panel at once.
    outputs().setRecNo(3);
    DBGrid27.selectionModel()->clearSelection();
    setOutput(3, u"_FunzioneUscita", functionOf("U"));
    EXPECT_FALSE(box(u"GroupBox61").isHidden());
}

// Automatic reset toggles on a click and reaches the selected outputs; a phone toggles only on a
// pilot output, and only the selected pilot outputs take the new value.
TEST_F(OutputsPageTest, CheckBoxesToggleOnAClickWithinTheirGuard)
{
    QTableView& DBGrid27 = grid(u"DBGrid27");
    showWidget(DBGrid27);
    const bool reset = valueAt(outputs(), 1, "_AutoReset").toBool();
    click(DBGrid27, 1, u"_AutoReset");
    EXPECT_EQ(valueAt(outputs(), 1, "_AutoReset").toBool(), !reset);

    setOutput(1, u"_FunzioneUscita", functionOf("P"));
    setOutput(3, u"_FunzioneUscita", functionOf("P"));
    ASSERT_TRUE(valueAt(outputs(), 1, "_EnableAssociaTelx").toBool());
    ASSERT_FALSE(valueAt(outputs(), 2, "_EnableAssociaTelx").toBool());
    QTableView& DBGrid29 = grid(u"DBGrid29");
    showWidget(DBGrid29);
    click(DBGrid29, 2, u"_AssociaTel1");
    EXPECT_FALSE(valueAt(outputs(), 2, "_AssociaTel1").toBool()) << "not a pilot output";

    outputs().setRecNo(1);
    for (const int row : {1, 2, 3})
        DBGrid29.selectionModel()->select(cellOf(DBGrid29, row, u"_ID"),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    click(DBGrid29, 1, u"_AssociaTel4");
    EXPECT_TRUE(valueAt(outputs(), 1, "_AssociaTel4").toBool());
    EXPECT_FALSE(valueAt(outputs(), 2, "_AssociaTel4").toBool());
    EXPECT_TRUE(valueAt(outputs(), 3, "_AssociaTel4").toBool());
}

// Only the pulse times are typed; the function, condition and polarity are picked from lists
// that follow the panel model, and picking "Pilot" enables the output's phones.
TEST_F(OutputsPageTest, FunctionsArePickedAndOnlyPulseTimesTyped)
{
    QTableView& DBGrid27 = grid(u"DBGrid27");
    showWidget(DBGrid27);
    QStyleOptionViewItem option;
    QWidget parent;
    ComboCellDelegate& cells = cellsOf(DBGrid27);
    EXPECT_EQ(cells.createEditor(&parent, option, cellOf(DBGrid27, 1, u"_Nome")), nullptr);
    EXPECT_NE(cells.createEditor(&parent, option, cellOf(DBGrid27, 1, u"_PulseDelay")), nullptr);

    const LookupLists& lists = lookupLists();
    struct Case
    {
        const char16_t* field;
        QStringList items;
    };
    const Case cases[] = {{u"_CondFunzionamento", lists.OutputConditionTexts4},
                          {u"_Polarita", lists.PolarityTexts},
                          {u"_FunzioneUscita", lists.OutputFunctionTexts7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.field).toStdString());
        CellComboBox* combo = comboAfterClick(DBGrid27, 2, c.field);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(itemsOf(*combo), c.items);
    }
    CellComboBox* functions = comboAfterClick(DBGrid27, 2, u"_FunzioneUscita");
    ASSERT_NE(functions, nullptr);
    functions->setCurrentIndex(lists.OutputFunctionTexts7.indexOf(functionOf("P")) - 1);
    QTest::keyClick(functions, Qt::Key_Down); // the next item, as with the arrow keys
    QApplication::processEvents();
    EXPECT_EQ(valueAt(outputs(), 2, "_FunzioneUscita").toString(), functionOf("P"));
    EXPECT_TRUE(valueAt(outputs(), 2, "_EnableAssociaTelx").toBool());
}

// A message word is picked from the installation's vocabulary, its id with it.
TEST_F(OutputsPageTest, MessageWordsArePickedFromTheVocabulary)
{
    setWord(6, QStringLiteral("CANTINA"));
    QTableView& DBGrid16 = grid(u"DBGrid16");
    CellComboBox* combo = comboAfterClick(DBGrid16, 2, u"_Msg3");
    ASSERT_NE(combo, nullptr);
    const QStringList words = wordsOfVocabulary(dm.CDSet_Messaggi);
    EXPECT_EQ(itemsOf(*combo), words);
    combo->setFocus();
    combo->lineEdit()->clear();
    QTest::keyClicks(combo, QStringLiteral("CANTINA"));
    QTest::keyClick(combo, Qt::Key_Return);
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    EXPECT_EQ(valueAt(outputs(), 2, "_Msg3").toString(), QStringLiteral("CANTINA"));
    EXPECT_EQ(valueAt(outputs(), 2, "_IMsg3").toInt(), 6);
}

// The smaller models offer the conditions of four partials.
class SmallModelOutputsTest : public test::PageWindowTest
{};

TEST_F(SmallModelOutputsTest, ConditionsFollowTheModel)
{
    open(test::Tarn, 10);
    QTableView& DBGrid27 = grid(u"DBGrid27");
    showWidget(DBGrid27);
    click(DBGrid27, 1, u"_CondFunzionamento");
    auto* combo = qobject_cast<CellComboBox*>(
        DBGrid27.indexWidget(cellOf(DBGrid27, 1, u"_CondFunzionamento")));
    ASSERT_NE(combo, nullptr);
    QStringList items;
    for (int item = 0; item < combo->count(); ++item)
        items << combo->itemText(item);
    EXPECT_EQ(items, lookupLists().OutputConditionTexts3);
}

} // namespace
} // namespace kvr
