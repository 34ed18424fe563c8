/*
 * Wires the USCITE page's three grids to one draw handler and one click handler, and installs
 * their in-place combo and toggle columns. It keeps the captions and the association panel in step
 * with DataSource_Uscite and with the tab shown. Message-word combos list the vocabulary of
 * CDSet_Messaggi; function combos list lookup texts that depend on the panel type.
 * showAssociationPanel matches the current output's function against two pairs of code and text
 * lists. It reruns on a row change, a data change, a reset, a tab change and any grid's selection
 * change.
 */
#include "outputs_page.h"

#include "page_context.h"

#include "grid/cell_painting.h"
#include "grid/combo_cell_delegate.h"
#include "grid/drawn_cell.h"
#include "grid/grid_fields.h"
#include "grid/grid_refits.h"
#include "grid/grid_selection.h"
#include "grid/vocabulary_words.h"
#include "kit/page_grids.h"

#include "datamodule/data_module.h"
#include "dataset/data_source.h"
#include "texts/lookup_lists.h"

#include <QGroupBox>
#include <QItemSelectionModel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>

namespace kvr {

namespace {

// Position i is paired with the number field _IMsg(i+1) when a cell is drawn.
const QStringList MessageFields{QStringLiteral("_Msg1"), QStringLiteral("_Msg2"),
                                QStringLiteral("_Msg3"), QStringLiteral("_Msg4")};
const QStringList PickListFields{QStringLiteral("_FunzioneUscita"),
                                 QStringLiteral("_CondFunzionamento"),
                                 QStringLiteral("_Polarita")};

// Gives "_AssociaTel1" through "_AssociaTel8".
QStringList phoneFields()
{
    QStringList fields;
    for (int phone = 1; phone <= 8; ++phone)
        fields << QStringLiteral("_AssociaTel%1").arg(phone);
    return fields;
}


// The function text paired with an output-function code in either pair of lists.
bool isFunctionOfCode(const QString& function, QStringView code)
{
    const LookupLists& lists = lookupLists();
    // The code is found in each codes list, and the text at the same position of the paired texts
    // list must equal the function. If "I" stands third in OutputFunctionCodes1, a function
    // matches when it is the third of OutputFunctionTexts1. The size check covers a texts list
    // shorter than its codes.
    for (const auto& [texts, codes] : {std::pair{&lists.OutputFunctionTexts1,
                                                 &lists.OutputFunctionCodes1},
                                       std::pair{&lists.OutputFunctionTexts2,
                                                 &lists.OutputFunctionCodes2}}) {
        const int at = codes->indexOf(code);
        if (at >= 0 && at < texts->size() && texts->at(at) == function)
            return true;
    }
    return false;
}

// The phones of an output apply when its function stands where "Pilot" does.
bool phonesApply(const QString& function)
{
    const LookupLists& lists = lookupLists();
    // Compares positions only: the function's place among OutputFunctionTexts1 against the place
    // of "P" among OutputFunctionCodes1.
    return lists.OutputFunctionTexts1.indexOf(function) ==
           lists.OutputFunctionCodes1.indexOf(QStringLiteral("P"));
}

} // namespace

OutputsPage::OutputsPage(const PageContext& page, QObject* parent)
    : QObject(parent),
      dm_(page.dm),
      PageControl_Uscite_(page.window.get<QTabWidget>(u"PageControl_Uscite")),
      DBGrid16_(page.grid(u"DBGrid16")),
      DBGrid27_(page.grid(u"DBGrid27")),
      DBGrid29_(page.grid(u"DBGrid29")),
      GroupBox10_(page.window.get<QGroupBox>(u"GroupBox10")),
      GroupBox61_(page.window.get<QGroupBox>(u"GroupBox61")),
      GroupBox26_(page.window.get<QGroupBox>(u"GroupBox26")),
      GroupBox64_(page.window.get<QGroupBox>(u"GroupBox64"))
{
    // The editors are installed before the draw handlers and connections below.
    setUpEditors(page);
    // The associated inputs or users need room for a few rows below the outputs.
    auto& Splitter13 = page.window.get<QSplitter>(u"Splitter13");
    // Rows above and below take a 3:2 share when the splitter is resized, and the initial sizes
    // give the same proportion.
    Splitter13.setStretchFactor(0, 3);
    Splitter13.setStretchFactor(1, 2);
    Splitter13.setSizes({3000, 2000});
    for (QTableView* grid : {&DBGrid16_, &DBGrid27_, &DBGrid29_}) {
        // One handler serves all three grids; it tells them apart by the cell's grid.
        cellsOf(*grid).setDrawHandler([this](DrawnCell& cell) { DBGridUsciteDrawColumnCell(cell); });
        connect(grid, &QAbstractItemView::clicked, this,
                [this, grid](const QModelIndex& index) { DBGridUsciteCellClick(*grid, index); });
        // Any grid's selection reruns the panel choice, because two or more selected rows hide
        // both panels.
        connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &OutputsPage::showAssociationPanel);
    }
    // The words come from the vocabulary.
    refitOnChangesOf(DBGrid16_, page.dm.dataSource(u"DataSource_Messaggi"));
    // The current output's name and function decide the captions and the panel shown.
    DataSource& outputs = page.dm.dataSource(u"DataSource_Uscite");
    const auto followOutput = [this] {
        showOutputName();
        showAssociationPanel();
    };
    connect(&outputs, &DataSource::currentRowChanged, this, followOutput);
    connect(&outputs, &QAbstractItemModel::dataChanged, this, followOutput);
    connect(&outputs, &QAbstractItemModel::modelReset, this, followOutput);
    connect(&PageControl_Uscite_, &QTabWidget::currentChanged, this,
            &OutputsPage::showAssociationPanel);
    // Run once so the captions and panels match the row current at construction.
    followOutput();
}

void OutputsPage::setUpEditors(const PageContext& page)
{
    // Each combo column posts its changes through DBComboBoxChange, with the window's grids and
    // warning box.
    const ComboChangeWindow changeWindow = page.comboChangeWindow();
    const auto changeRule = [changeWindow](const ComboChange& change) {
        DBComboBoxChange(change, changeWindow);
    };
    ComboCellDelegate& words = cellsOf(DBGrid16_);
    for (const QString& field : MessageFields)
        words.addComboColumn(field, {[this] { return wordsOfVocabulary(dm_.CDSet_Messaggi); },
                                     CellComboBox::Style::TypedText, changeRule});

    ComboCellDelegate& functions = cellsOf(DBGrid27_);
    for (const QString& field : PickListFields)
        functions.addComboColumn(field, {[this, field] { return DBComboBox3Items(field); },
                                         CellComboBox::Style::PickList, changeRule});
    functions.addToggleColumn(QStringLiteral("_AutoReset"));
    // Only columns accepted by mayType can be edited in place in the functions grid.
    functions.setEditableWhen([this](const QModelIndex& index) { return mayType(index); });

    ComboCellDelegate& phones = cellsOf(DBGrid29_);
    for (const QString& field : phoneFields())
        phones.addToggleColumn(field, QStringLiteral("_EnableAssociaTelx"));
}

// Of the outputs' functions only the pulse times are typed; the other columns are picked.
bool OutputsPage::mayType(const QModelIndex& index) const
{
    const Field* field = fieldOfIndex(DBGrid27_, index);
    // A cell with no field gets an empty name, which matches nothing, so it cannot be edited.
    const QString name = field == nullptr ? QString() : field->fieldName();
    return name == u"_PulseDuration" || name == u"_PulseDelay" || PickListFields.contains(name);
}

QStringList OutputsPage::DBComboBox3Items(const QString& fieldName)
{
    const LookupLists& lists = lookupLists();
    const int type = dm_.GetPanelType();
    // Only panel types 10, 11 and 12 have their own function and condition lists.
    const bool knownModel = type >= 10 && type <= 12;
    // Polarity is listed for any panel type. For another type, function and condition return the
    // previously stored list, which is empty before the first assignment. For example, type 12
    // gives OutputConditionTexts4 for the condition, and types 10 and 11 give
    // OutputConditionTexts3.
    if (fieldName == u"_FunzioneUscita" && knownModel)
        DBComboBox3Items_ = lists.OutputFunctionTexts7;
    else if (fieldName == u"_CondFunzionamento" && knownModel)
        DBComboBox3Items_ = type == 12 ? lists.OutputConditionTexts4 : lists.OutputConditionTexts3;
    else if (fieldName == u"_Polarita")
        DBComboBox3Items_ = lists.PolarityTexts;
    return DBComboBox3Items_;
}

void OutputsPage::DBGridUsciteDrawColumnCell(DrawnCell& cell) const
{
    const QTableView* grid = &cell.grid;
    const QString field = cell.fieldName();
    // In the words grid, _Msg2 draws the vocabulary word whose number is in the row's _IMsg2. Its
    // other columns return and are left as they are.
    if (grid == &DBGrid16_) {
        const int word = MessageFields.indexOf(field);
        if (word >= 0)
            framedCell(cell, vocabularyWord(dm_.CDSet_Messaggi,
                                            cell.valueOf(QStringLiteral("_IMsg%1").arg(word + 1))
                                                .toInt()));
        return;
    }
    if (field == u"_Nome") {
        // recordNumber counts from 1, while messageWordsAt takes a row index from 0.
        labelCell(cell, messageWordsAt(dm_.CDSet_Uscite, cell.recordNumber - 1));
        return;
    }
    // Data columns 0 and 1 keep their default drawing.
    if (cell.dataCol < 2)
        return;
    if (grid == &DBGrid27_ && field == u"_AutoReset")
        checkBoxCell(cell, true);
    else if (grid == &DBGrid29_ && field.startsWith(u"_AssociaTel"))
        checkBoxCell(cell, phonesApply(cell.textOf(u"_FunzioneUscita")));
    else
        framedCell(cell, cell.text());
}

// A click on a combo column opens its combo over the cell; check boxes toggle by themselves.
void OutputsPage::DBGridUsciteCellClick(QTableView& grid, const QModelIndex& index)
{
    const Field* field = fieldOfIndex(grid, index);
    if (field == nullptr)
        return;
    // Only the combo columns are opened here; toggle columns change through their delegate.
    const bool comboColumn = (&grid == &DBGrid16_ && MessageFields.contains(field->fieldName())) ||
                             (&grid == &DBGrid27_ && PickListFields.contains(field->fieldName()));
    if (comboColumn)
        grid.edit(index);
}

QTableView& OutputsPage::shownGrid() const
{
    // Tab 0 is the words grid, tab 1 the functions grid, and any other tab the phones grid.
    switch (PageControl_Uscite_.currentIndex()) {
    case 0:
        return DBGrid16_;
    case 1:
        return DBGrid27_;
    default:
        return DBGrid29_;
    }
}

void OutputsPage::showOutputName()
{
    Table& outputs = dm_.CDSet_Uscite;
    // With no outputs, the captions keep their last titles.
    if (outputs.isEmpty())
        return;
    const QString name = outputs.fieldByName(u"_Nome").asString();
    GroupBox26_.setTitle(name);
    GroupBox64_.setTitle(name);
}

// Two outputs selected: neither panel. One: the inputs panel for an output driven by inputs,
// the users panel for one driven by user codes, none for the others.
void OutputsPage::showAssociationPanel()
{
    Table& outputs = dm_.CDSet_Uscite;
    // Only the selection in the grid of the tab shown counts.
    if (selectedRows(shownGrid()).size() >= 2) {
        GroupBox10_.hide();
        GroupBox61_.hide();
        return;
    }
    // With no outputs, the panels keep the visibility they had.
    if (outputs.isEmpty())
        return;
    const QString function = outputs.fieldByName(u"_FunzioneUscita").asString();
    const bool inputs = isFunctionOfCode(function, u"I");
    // Inputs take precedence: a function matching both codes shows only the inputs panel.
    const bool users = !inputs && isFunctionOfCode(function, u"U");
    GroupBox10_.setVisible(inputs);
    GroupBox61_.setVisible(users);
}

} // namespace kvr
