/*
 * Tests of the inputs page, from pure helpers up to the whole main window. The first group checks
 * helpers: one maps a panel type and an input number to the expansion named in the input's label
 * and to the expansion its switch acts on, another builds the label text, and two more offer and
 * perform the expansion switch. The second group drives the picture widget that shows a balancing
 * type's image and zone labels. The last group builds the main window, installs a model and clicks
 * its grids and editors. Row arguments count from 1 like record numbers, and cellOf turns them
 * into the model's 0-based rows.
 */
#include "front_pages.h"
#include "page_window_fixture.h"
#include "recording_main_window_dialogs.h"
#include "support/new_installation_fixture.h"
#include "support/qstring_printer.h"

#include "engine/link_state.h"
#include "grid/cell_combo_box.h"
#include "grid/grid_fields.h"
#include "main/main_window.h"
#include "pages/inputs_expansion.h"
#include "pages/inputs_picture.h"
#include "registry/main_window_shaping.h"

#include "dataset/data_source.h"
#include "dataset/field.h"
#include "texts/lookup_lists.h"
#include "texts/shared_texts.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace kvr::test {
namespace {

// The panel-type numbers paired with the Tarn, Feld and Gorm models the tests install; open()
// passes them to SetPanelLimits and shapeMainWindow, and the expansion helpers take them directly.
constexpr int TarnType = 10;
constexpr int FeldType = 11;
constexpr int GormType = 12;

// Each case gives, for a panel type and an input, the expansion named in its label and the
// expansion its switch acts on; a labelled value of 0 leaves the label without an expansion, as
// Tarn input 3 shows in the label test below.
TEST(InputExpansionRowsTest, LabelsAndCommandsFindTheExpansionOfAnInput)
{
    const struct
    {
        int type;
        int input;
        int labelled;
        int switched;
    } cases[] = {
        {TarnType, 3, 0, 1},  {TarnType, 4, 0, 1},  {TarnType, 5, 1, 1}, {TarnType, 7, 1, 1},
        {TarnType, 13, 2, 1}, {TarnType, 60, 7, 1}, {TarnType, 61, 0, 1}, {FeldType, 8, 0, 0},
        {FeldType, 9, 1, 1},  {FeldType, 17, 2, 2}, {GormType, 64, 7, 7}, {GormType, 65, 0, 8},
        {0, 17, 0, 2},
    };
    for (const auto& c : cases) {
        // All cases run in one test, so the trace names the type and input of any failing
        // expectation.
        SCOPED_TRACE(testing::Message() << "type " << c.type << " input " << c.input);
        EXPECT_EQ(labelExpansionOf(c.type, c.input), c.labelled);
        EXPECT_EQ(switchedExpansionOf(c.type, c.input), c.switched);
    }
}

// Adds helpers that change one record of the expansions or inputs table through edit and post, so
// each change is committed before a label or offer is read.
class InputsLabelTest : public NewInstallationTest
{
protected:
    // setRecNo makes the given record current, and edit and post then act on it; rows count from
    // 1.
    void setExpansion(int row, bool enabled)
    {
        Table& expansions = dm.CDSet_ExpIngressi;
        expansions.setRecNo(row);
        expansions.edit();
        expansions.fieldByName(u"_Enable").setAsBoolean(enabled);
        expansions.post();
    }

    void setInput(int input, QStringView field, const QString& text)
    {
        Table& inputs = dm.CDSet_Ingressi;
        inputs.setRecNo(input);
        inputs.edit();
        inputs.fieldByName(field).setAsString(text);
        inputs.post();
    }

    // The panel type comes from the data module at the time of the call, so the label follows the
    // model the test has added.
    QString labelOf(int input)
    {
        return inputNameLabel(dm.CDSet_Ingressi, input, dm.CDSet_ExpIngressi, dm.GetPanelType());
    }
};

// On Tarn, input 7 labels expansion 1, so its label ends with that expansion's state. Its four
// word slots show "-" when empty and _Msg2 fills the second. Input 3 labels no expansion and shows
// only its words.
TEST_F(InputsLabelTest, AnExpansionInputReportsItsExpansionAndABoardInputOnlyItsWords)
{
    dm.AddDataSet(Tarn);
    setInput(7, u"_Msg2", QStringLiteral("PORTA"));
    setExpansion(1, true);
    EXPECT_EQ(labelOf(7), "- PORTA - - (Exp ON)");
    setExpansion(1, false);
    EXPECT_EQ(labelOf(7), "- PORTA - - (Exp OFF)");
    EXPECT_EQ(labelOf(3), "- - - -");
}

// Feld input 17 labels expansion 2, which is enabled here. Once an input's balancing type is
// Radio, its label shows RADIO in place of the expansion, and board input 8 shows it too.
TEST_F(InputsLabelTest, ARadioInputSaysSoInsteadOfItsExpansion)
{
    dm.AddDataSet(Feld);
    setExpansion(2, true);
    EXPECT_EQ(labelOf(17), "- - - - (Exp ON)");
    for (const int input : {17, 8}) {
        setInput(input, u"_TipoIngresso", QStringLiteral("Radio"));
        EXPECT_EQ(labelOf(input), "- - - - (RADIO)");
    }
}

// Board input 8 gets an offer with neither switch. Expansion input 17 offers only switch-on while
// expansion 2 is off, and only switch-off after it is switched on.
TEST_F(InputsLabelTest, ThePopupOffersTheSwitchThatChangesTheExpansionOfTheInput)
{
    dm.AddDataSet(Feld);
    Table& inputs = dm.CDSet_Ingressi;
    Table& expansions = dm.CDSet_ExpIngressi;
    inputs.setRecNo(8);
    const std::optional<ExpansionOffer> board = expansionOffer(inputs, expansions, FeldType);
    ASSERT_TRUE(board);
    EXPECT_FALSE(board->switchOn);
    EXPECT_FALSE(board->switchOff);

    inputs.setRecNo(17);
    std::optional<ExpansionOffer> offer = expansionOffer(inputs, expansions, FeldType);
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->switchOn);
    EXPECT_FALSE(offer->switchOff);
    // Finding the offer also leaves the expansions table positioned on the input's expansion,
    // record 2 for Feld input 17.
    EXPECT_EQ(expansions.recNo(), 2);

    // Moving the current record to 1 shows that switchExpansion finds the input's expansion
    // itself. It enables record 2, leaves record 1 untouched and posts its edit.
    expansions.setRecNo(1);
    switchExpansion(inputs, expansions, FeldType, true);
    EXPECT_TRUE(valueAt(expansions, 2, "_Enable").toBool());
    EXPECT_FALSE(valueAt(expansions, 1, "_Enable").toBool());
    EXPECT_FALSE(expansions.isEditing());
    EXPECT_EQ(labelOf(17), "- - - - (Exp ON)");
    offer = expansionOffer(inputs, expansions, FeldType);
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->switchOn);
    EXPECT_TRUE(offer->switchOff);

    switchExpansion(inputs, expansions, FeldType, false);
    EXPECT_EQ(labelOf(17), "- - - - (Exp OFF)");
}

// Tarn input 3 is a board input and offers no switch. Input 7 switches expansion 1, as the case
// table gives for every Tarn expansion input listed, and the offer then turns to switch-off.
TEST_F(InputsLabelTest, OnTheSmallestModelEveryExpansionInputSwitchesTheFirstExpansion)
{
    dm.AddDataSet(Tarn);
    Table& inputs = dm.CDSet_Ingressi;
    Table& expansions = dm.CDSet_ExpIngressi;
    ASSERT_GE(expansions.recordCount(), 1);
    inputs.setRecNo(3);
    const std::optional<ExpansionOffer> board = expansionOffer(inputs, expansions, TarnType);
    ASSERT_TRUE(board);
    EXPECT_FALSE(board->switchOn || board->switchOff);
    inputs.setRecNo(7);
    switchExpansion(inputs, expansions, TarnType, true);
    EXPECT_EQ(labelOf(7), "- - - - (Exp ON)");
    const std::optional<ExpansionOffer> offer = expansionOffer(inputs, expansions, TarnType);
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->switchOn);
    EXPECT_TRUE(offer->switchOff);
}

// The frame, the picture and the four zone labels as the functions and types page has them.
class InputPictureTest : public InputsLabelTest
{
protected:
    // The four zone labels are children of the picture label and start with placeholder text, so
    // they are deleted with it and their visibility can be judged relative to it as on the page.
    std::array<QLabel*, InputPicture::ZoneLabelCount> makeLabels()
    {
        std::array<QLabel*, InputPicture::ZoneLabelCount> made{};
        for (auto*& label : made)
            label = new QLabel(QStringLiteral("-----"), &picture);
        return made;
    }

    // Lists the labels in order, each label's text if it is visible relative to the picture and an
    // empty string if it is hidden, matching the labels column of the cases. isVisibleTo ignores
    // that the picture itself is never shown.
    QStringList shownLabels() const
    {
        QStringList shown;
        for (const QLabel* label : labels)
            shown << (label->isVisibleTo(&picture) ? label->text() : QString());
        return shown;
    }

    QGroupBox frame;
    QLabel picture;
    // Members are built in declaration order: picture must exist before makeLabels parents the
    // labels to it, and shown is built last from all three.
    std::array<QLabel*, InputPicture::ZoneLabelCount> labels = makeLabels();
    InputPicture shown{frame, picture, labels};
};

// Each case writes a balancing type to input 5 and shows that input. For example, "1B-4k7" must
// show resource 8 with Label_Z and Label_Z3 reading Z5, while "Non Configurato" and "Radio" hide
// all four labels.
TEST_F(InputPictureTest, TheBalancingTypeChoosesThePictureAndTheZoneLabels)
{
    dm.AddDataSet(Gorm);
    const struct
    {
        const char* type;
        int picture;
        QStringList labels; // Label_Z, Label_Z1, Label_Z2, Label_Z3; empty: hidden
    } cases[] = {
        {"1B-4k7", 8, {"Z5", "", "", "Z5"}},
        {"Non Configurato", 0, {"", "", "", ""}},
        {"No-EOL", 1, {"Z5", "", "", ""}},
        {"Radio", 3, {"", "", "", ""}},
        {"1B-1K", 4, {"Z5", "", "", "Z5"}},
        {"2B-4k7-2k2", 11, {"Z5", "", "Z5", ""}},
        {"3B-2k2-1k-4k7", 15, {"Z5", "", "Z5", ""}},
    };
    // The cases run one after another on the same widget, so each must set every label and the
    // picture again rather than inherit them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        setInput(5, u"_TipoIngresso", QString::fromLatin1(c.type));
        shown.showInput(dm.CDSet_Ingressi);
        EXPECT_EQ(shownLabels(), c.labels);
        const QPixmap expected(InputPicture::resourceOf(c.picture));
        EXPECT_EQ(picture.pixmap().toImage(), expected.toImage());
    }
    EXPECT_EQ(InputPicture::resourceOf(8), ":/inputs/B8.png");
    // The frame title holds the input's number and its four words, here all empty.
    EXPECT_EQ(frame.title(), "ZONA 5  -  -  -  -");
}

// Input 2 is shown first as "1B-2k2", which sets Z and Z3 to Z2. Input 3's "2Z-4k7-8k2" is not one
// of the sixteen types, so showing it changes neither the title nor the labels.
TEST_F(InputPictureTest, ATypeOutsideTheSixteenLeavesThePictureAsItWas)
{
    dm.AddDataSet(Gorm);
    setInput(2, u"_TipoIngresso", QStringLiteral("1B-2k2"));
    shown.showInput(dm.CDSet_Ingressi);
    setInput(3, u"_TipoIngresso", QStringLiteral("2Z-4k7-8k2"));
    shown.showInput(dm.CDSet_Ingressi);
    EXPECT_EQ(frame.title(), "ZONA 2  -  -  -  -");
    EXPECT_EQ(shownLabels(), QStringList({"Z2", "", "", "Z2"}));
}

// The main window as the program builds it, bound to the catalogue, with a new installation of
// the model the test picks, its inputs page shown.
class InputsPageTest : public NewInstallationTest
{
protected:
    // The pages are bound to dm before the model's datasets are added, and then the panel limits
    // and the window shape are applied for the type. The window must be active before the tests
    // send mouse clicks to it.
    void open(ModelIndex model, int panelType)
    {
        window.showPages(dm);
        dm.AddDataSet(model);
        dm.SetPanelLimits(panelType);
        shapeMainWindow(window, panelType);
        window.resize(1200, 800);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <typename T> T& component(QStringView name)
    {
        return window.components().get<T>(name);
    }

    // The grid with its sub-page and the inputs page in front.
    QTableView& shownGrid(QStringView name)
    {
        auto& grid = component<QTableView>(name);
        bringPagesToFront(grid);
        return grid;
    }

    // Looks up the field's column through the grid's data source, so the tests don't depend on
    // column order; row 5 becomes model row 4.
    static QModelIndex cellOf(const QTableView& grid, int row, QStringView field)
    {
        return grid.model()->index(row - 1, gridDataSource(grid)->columnOfField(field));
    }

    static void settle()
    {
        // Three rounds let events posted while earlier events were handled also run before the
        // test checks results.
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
    }

    static void click(QTableView& grid, int row, QStringView field)
    {
        const QModelIndex cell = cellOf(grid, row, field);
        // Scrolling first makes visualRect an on-screen rectangle, so rows beyond the viewport,
        // such as input 17, can still be clicked.
        grid.scrollTo(cell);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
        settle();
    }

    // A click that adds the cell's row to the rows selected.
    static void ctrlClick(QTableView& grid, int row, QStringView field)
    {
        // Unlike click, this does not scroll, so the row must already be visible.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier,
                          grid.visualRect(cellOf(grid, row, field)).center());
        settle();
    }

    // Selects the rows (from 1) of the grid besides the current one.
    static void selectRows(QTableView& grid, std::initializer_list<int> rows)
    {
        // Selecting through the selection model adds rows without moving the current index; column
        // 0 with the Rows flag selects the whole row.
        for (const int row : rows)
            grid.selectionModel()->select(grid.model()->index(row - 1, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    static CellComboBox* editorOf(const QTableView& grid)
    {
        // Returns the first visible combo-box editor among the grid's children, or null when none
        // is open.
        for (auto* editor : grid.findChildren<CellComboBox*>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    }

    // Switches partials (or not) by the input's function, as choosing it in the grid does.
    void setOnOff(int input, bool onOff)
    {
        // "On/Off" is the function that switches partials and "Allarme 24h" one that doesn't; the
        // tests below rely on this difference.
        Table& inputs = dm.CDSet_Ingressi;
        inputs.setRecNo(input);
        inputs.edit();
        inputs.fieldByName(u"_FuncIngresso")
            .setAsString(onOff ? QStringLiteral("On/Off") : QStringLiteral("Allarme 24h"));
        inputs.post();
    }

    LinkState link;
    RecordingMainWindowDialogs dialogs;
    // link and dialogs are declared before window, so they are built before it and destroyed after
    // it.
    TForm6 window{link, {}, dialogs};
};

TEST_F(InputsPageTest, APartialIsSwitchedOnlyOnTheInputsWhoseFunctionSwitchesPartials)
{
    open(Gorm, GormType);
    QTableView& grid = shownGrid(u"DBGrid26");
    Table& inputs = dm.CDSet_Ingressi;
    setOnOff(1, false);
    setOnOff(2, true);
    setOnOff(3, true);
    const bool first = valueAt(inputs, 1, "_Pz3").toBool();
    // Input 1 is not On/Off, so clicking its partial leaves the value as it was.
    click(grid, 1, u"_Pz3");
    EXPECT_EQ(valueAt(inputs, 1, "_Pz3").toBool(), first) << "not an on/off input";

    // Inputs 1 and 3 selected, then input 2's partial clicked.
    const bool second = valueAt(inputs, 2, "_Pz3").toBool();
    click(grid, 1, u"_ID");
    ctrlClick(grid, 3, u"_ID");
    // The ctrl-click adds row 2 to rows 1 and 3 and toggles its partial. Input 3, also On/Off,
    // gets input 2's new value, not a toggle of its own, while input 1 keeps its value.
    ctrlClick(grid, 2, u"_Pz3");
    EXPECT_EQ(valueAt(inputs, 2, "_Pz3").toBool(), !second);
    EXPECT_EQ(valueAt(inputs, 3, "_Pz3").toBool(), !second);
    EXPECT_EQ(valueAt(inputs, 1, "_Pz3").toBool(), first);
}

TEST_F(InputsPageTest, TheCheckBoxesOfTheFunctionsGridToggleOnEverySelectedInput)
{
    open(Feld, FeldType);
    QTableView& grid = shownGrid(u"DBGrid15");
    Table& inputs = dm.CDSet_Ingressi;
    const bool second = valueAt(inputs, 2, "_Test").toBool();
    const bool fourth = valueAt(inputs, 4, "_Test").toBool();
    click(grid, 2, u"_Nome");
    // Row 2 is selected, and the ctrl-click on row 4's check toggles row 4 and gives row 2 the
    // same new value.
    ctrlClick(grid, 4, u"_Test");
    EXPECT_EQ(valueAt(inputs, 4, "_Test").toBool(), !fourth);
    EXPECT_EQ(valueAt(inputs, 2, "_Test").toBool(), !fourth) << "the selection gets the new value";
    // The check holds only if rows 2 and 4 started equal; otherwise row 2's expected value would
    // equal its starting value and prove nothing.
    EXPECT_NE(!fourth, second) << "the test needs the two inputs to start alike";
}

TEST_F(InputsPageTest, ChoosingABalancingTypeShowsItsPictureAndZoneLabels)
{
    open(Gorm, GormType);
    QTableView& grid = shownGrid(u"DBGrid15");
    // A click on the balancing-type cell opens the pick list of the sixteen types. Activating item
    // 8 writes "1B-4k7" and updates Image3, GroupBox70 and the zone labels as in the picture tests
    // above.
    click(grid, 5, u"_TipoIngresso");
    CellComboBox* editor = editorOf(grid);
    ASSERT_NE(editor, nullptr) << "a click opens the pick list";
    EXPECT_EQ(itemsOf(*editor), lookupLists().BalanceTexts16);
    emit editor->activated(8);
    settle();
    EXPECT_EQ(valueAt(dm.CDSet_Ingressi, 5, "_TipoIngresso").toString(), "1B-4k7");
    const QImage shown = component<QLabel>(u"Image3").pixmap().toImage();
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(shown, QPixmap(InputPicture::resourceOf(8)).toImage());
    EXPECT_EQ(component<QGroupBox>(u"GroupBox70").title(), "ZONA 5  -  -  -  -");
    for (const auto* label : {u"Label_Z", u"Label_Z3"}) {
        EXPECT_TRUE(component<QLabel>(label).isVisibleTo(&component<QLabel>(u"Image3"))) << QString::fromUtf16(label).toStdString();
        EXPECT_EQ(component<QLabel>(label).text(), "Z5");
    }
    EXPECT_FALSE(component<QLabel>(u"Label_Z1").isVisibleTo(&component<QLabel>(u"Image3")));
    EXPECT_FALSE(component<QLabel>(u"Label_Z2").isVisibleTo(&component<QLabel>(u"Image3")));

    // Making input 2 current shows the picture for that input; with its type in the new
    // installation, Label_Z is hidden.
    click(grid, 2, u"_Nome");
    EXPECT_EQ(component<QGroupBox>(u"GroupBox70").title(), "ZONA 2  -  -  -  -")
        << "the picture follows the current input";
    EXPECT_FALSE(component<QLabel>(u"Label_Z").isVisibleTo(&component<QLabel>(u"Image3")));
}

TEST_F(InputsPageTest, TheEditorsOfTheFunctionsGridOfferTheirLists)
{
    open(Gorm, GormType);
    QTableView& grid = shownGrid(u"DBGrid15");
    const LookupLists& lists = lookupLists();
    const struct
    {
        const char16_t* field;
        QStringList items;
    } cases[] = {
        {u"_FuncIngresso", lists.InputFunctionTexts}, {u"_AttSirIngresso", lists.SirenTexts},
        {u"_ImpulsiIngresso", lists.Numbers1To100},   {u"_TimeInIngresso", lists.Numbers0To240},
        {u"_TipoNc", lists.ContactTexts},
    };
    // Each field's editor offers its lookup list and cannot be typed into. Escape closes it, so
    // the next click finds only the next editor visible.
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.field).toStdString());
        click(grid, 3, c.field);
        CellComboBox* editor = editorOf(grid);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(itemsOf(*editor), c.items);
        EXPECT_FALSE(editor->isTyped());
        QTest::keyClick(editor, Qt::Key_Escape);
        settle();
    }
    QTableView& calls = shownGrid(u"DBGrid11");
    click(calls, 3, u"_TipoChiamataTel5");
    ASSERT_NE(editorOf(calls), nullptr);
    EXPECT_EQ(itemsOf(*editorOf(calls)), CallTypeNames());
    emit editorOf(calls)->activated(2);
    settle();
    // In the calls grid, activating item 2 writes the call type name at index 2 of CallTypeNames
    // into the input.
    EXPECT_EQ(valueAt(dm.CDSet_Ingressi, 3, "_TipoChiamataTel5").toString(), CallTypeNames()[2]);
}

TEST_F(InputsPageTest, AMessageWordIsChosenFromTheInstallationsOwnVocabulary)
{
    open(Tarn, TarnType);
    Table& vocabulary = dm.CDSet_Messaggi;
    // Record 4 of the vocabulary becomes item 3 of the editor, because the editor lists the
    // records in order from index 0.
    vocabulary.setRecNo(4);
    vocabulary.edit();
    vocabulary.fieldByName(u"_Messaggio").setAsString(QStringLiteral("TAVERNETTA"));
    vocabulary.post();
    QTableView& grid = shownGrid(u"DBGrid10");
    click(grid, 2, u"_Msg3");
    CellComboBox* editor = editorOf(grid);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isTyped());
    ASSERT_EQ(editor->count(), vocabulary.recordCount());
    EXPECT_EQ(editor->itemText(3), "TAVERNETTA");
    emit editor->activated(3);
    settle();
    EXPECT_EQ(valueAt(dm.CDSet_Ingressi, 2, "_Msg3").toString(), "TAVERNETTA");
    // Picking a word stores both the word and its item index; record 4 gives 3 in _IMsg3.
    EXPECT_EQ(valueAt(dm.CDSet_Ingressi, 2, "_IMsg3").toInt(), 3);
}

TEST_F(InputsPageTest, AUserIsLinkedOnlyToTheInputsWhoseFunctionSwitchesPartials)
{
    open(Gorm, GormType);
    QTableView& grid = shownGrid(u"DBGrid26");
    Table& inputs = dm.CDSet_Ingressi;
    setOnOff(1, false);
    click(grid, 1, u"_LinkUser");
    // Input 1 is not On/Off, so clicking its user cell opens no editor.
    EXPECT_EQ(editorOf(grid), nullptr) << "not an on/off input";

    setOnOff(2, true);
    setOnOff(4, true);
    click(grid, 3, u"_ID");
    // Row 3 is made current and rows 1 to 4 are selected. Only inputs 2 and 4 are On/Off, so only
    // they take the user picked.
    selectRows(grid, {1, 2, 3, 4});
    grid.edit(cellOf(grid, 2, u"_LinkUser"));
    CellComboBox* editor = editorOf(grid);
    ASSERT_NE(editor, nullptr);
    editor->showPopup();
    // The open list is at least 30 pixels wider than the editor.
    EXPECT_EQ(editor->view()->minimumWidth(), editor->width() + 30);
    editor->hidePopup();
    emit editor->activated(4);
    settle();
    // Item 4 of the editor is the user at record 5 of the users table.
    const QString user = valueAt(dm.CDSet_Utenti, 5, "_Nome").toString();
    EXPECT_EQ(valueAt(inputs, 2, "_LinkUser").toString(), user);
    EXPECT_EQ(valueAt(inputs, 4, "_LinkUser").toString(), user);
    EXPECT_NE(valueAt(inputs, 1, "_LinkUser").toString(), user);
    EXPECT_NE(valueAt(inputs, 3, "_LinkUser").toString(), user);
}

TEST_F(InputsPageTest, TheExpansionPopupComesOnlyOverExpansionInputsAndSwitchesTheirExpansion)
{
    open(Feld, FeldType);
    QTableView& grid = shownGrid(u"DBGrid15");
    click(grid, 3, u"_Nome");
    // The context-menu policy follows the current input: the menu is prevented on board input 3
    // and custom on expansion input 17.
    EXPECT_EQ(grid.contextMenuPolicy(), Qt::PreventContextMenu) << "a board input";
    click(grid, 17, u"_Nome");
    EXPECT_EQ(grid.contextMenuPolicy(), Qt::CustomContextMenu);

    auto& menu = component<QMenu>(u"PopupMenu2");
    QAction& on = *window.action(9);
    QAction& off = *window.action(10);
    // aboutToShow refreshes actions 9 and 10 from the current input's offer. Triggering switch-on
    // enables expansion 2, and the next refresh swaps which of the two actions is enabled.
    emit menu.aboutToShow();
    EXPECT_TRUE(on.isEnabled());
    EXPECT_FALSE(off.isEnabled());
    on.trigger();
    EXPECT_TRUE(valueAt(dm.CDSet_ExpIngressi, 2, "_Enable").toBool());
    emit menu.aboutToShow();
    EXPECT_FALSE(on.isEnabled());
    EXPECT_TRUE(off.isEnabled());
    off.trigger();
    EXPECT_FALSE(valueAt(dm.CDSet_ExpIngressi, 2, "_Enable").toBool());
}

} // namespace
} // namespace kvr::test
