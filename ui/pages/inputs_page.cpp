/*
 * Wires the inputs page. Four grids over CDSet_Ingressi share one paint handler and one click
 * handler, while each grid gets its own editors and toggle columns: vocabulary combos for message
 * slots, pick lists for function and type columns, call types and a user lookup. Because the _Nome
 * cells report expansion state through inputNameLabel, the grids that show it repaint when the
 * expansions or messages sources change. A change of current input refreshes the picture while its
 * frame is visible, and switches DBGrid15's context menu between prevented and custom. PopupMenu2
 * enables action 9 or 10 from expansionOffer; those actions flip the expansion and repaint all
 * four grids.
 */
#include "inputs_page.h"

#include "inputs_expansion.h"
#include "page_context.h"

#include "grid/apply_to_selection.h"
#include "grid/cell_painting.h"
#include "grid/combo_cell_delegate.h"
#include "grid/drawn_cell.h"
#include "grid/grid_fields.h"
#include "grid/grid_refits.h"
#include "grid/vocabulary_words.h"
#include "kit/page_grids.h"

#include "datamodule/data_module.h"
#include "dataset/data_source.h"
#include "dataset/field.h"
#include "texts/lookup_lists.h"
#include "texts/numbered_texts.h"
#include "texts/shared_texts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTableView>

#include <algorithm>

namespace kvr {

namespace {

constexpr int InputMessageSlots = 4;
constexpr int InputPartials = 8;
constexpr int InputCallSlots = 8;
constexpr int LookupListRoom = 30;

const QStringList& checkBoxFields()
{
    static const QStringList fields = {QStringLiteral("_BuzzTast"), QStringLiteral("_Test"),
                                       QStringLiteral("_BloccoEx"), QStringLiteral("_AutoEx"),
                                       QStringLiteral("_Reinclusion")};
    return fields;
}

// The number of a numbered field, as 3 of "_Pz3", when it is one of 1 .. last; else 0.
int numberOfField(const QString& fieldName, const QString& stem, int last)
{
    // Only names 1 to last match: with last 4, "_Msg5" gives 0, as does any unnumbered name, so
    // the result also serves as a yes/no test.
    for (int slot = 1; slot <= last; ++slot)
        if (fieldName == numberedText(stem, slot))
            return slot;
    return 0;
}

// The functions and types grid picks each of these from its own list.
struct PickedColumn
{
    const char* field;
    // A pointer to a member of LookupLists, applied to lookupLists() when the combo asks for its
    // items.
    QStringList LookupLists::*items;
};
const PickedColumn FunctionAndTypeColumns[] = {
    {"_FuncIngresso", &LookupLists::InputFunctionTexts},
    {"_TipoIngresso", &LookupLists::BalanceTexts16},
    {"_AttSirIngresso", &LookupLists::SirenTexts},
    {"_ImpulsiIngresso", &LookupLists::Numbers1To100},
    {"_TimeInIngresso", &LookupLists::Numbers0To240},
    {"_TipoNc", &LookupLists::ContactTexts},
};

const QString EnablePzX = QStringLiteral("_EnablePzX");

} // namespace

InputsPage::InputsPage(const PageContext& context, QObject* parent)
    : QObject(parent),
      context_(context),
      inputs_(context.dm.CDSet_Ingressi),
      expansions_(context.dm.CDSet_ExpIngressi),
      vocabulary_(context.dm.CDSet_Messaggi),
      pictureFrame_(context.window.get<QGroupBox>(u"GroupBox70")),
      picture_(pictureFrame_,
               context.window.get<QLabel>(u"Image3"),
               {&context.window.get<QLabel>(u"Label_Z"), &context.window.get<QLabel>(u"Label_Z1"),
                &context.window.get<QLabel>(u"Label_Z2"), &context.window.get<QLabel>(u"Label_Z3")})
{
    // The same draw and click handlers serve all four grids; the click lambda captures the grid so
    // the handler knows which one was clicked.
    for (const auto* name : {u"DBGrid10", u"DBGrid15", u"DBGrid11", u"DBGrid26"}) {
        QTableView& grid = context_.grid(name);
        cellsOf(grid).setDrawHandler([this](DrawnCell& cell) { DBGridIngressiDrawColumnCell(cell); });
        connect(&grid, &QAbstractItemView::clicked, this,
                [this, &grid](const QModelIndex& index) { DBGridIngressiCellClick(grid, index); });
    }
    // The names tell whether an input's expansion is on; the words come from the vocabulary.
    for (const auto* name : {u"DBGrid15", u"DBGrid11", u"DBGrid26"})
        refitOnChangesOf(context_.grid(name), context_.dm.dataSource(u"DataSource_ExpIngressi"));
    for (const auto* name : {u"DBGrid10", u"DBGrid15"})
        refitOnChangesOf(context_.grid(name), context_.dm.dataSource(u"DataSource_Messaggi"));
    bindEditors();
    bindCheckBoxes();
    bindPopupMenu();
    DataSource& shown = context_.dm.dataSource(u"DataSource_Ingressi");
    connect(&shown, &DataSource::currentRowChanged, this, &InputsPage::followCurrentInput);
    connect(&shown, &QAbstractItemModel::modelReset, this, &InputsPage::followCurrentInput);
    connect(&shown, &QAbstractItemModel::dataChanged, this, &InputsPage::followCurrentInput);
    // The Show event makes up for the updates followCurrentInput skips while the frame is hidden.
    pictureFrame_.installEventFilter(this);
}

bool InputsPage::eventFilter(QObject* watched, QEvent* event)
{
    // The event is not consumed; the frame still handles its Show as usual.
    if (watched == &pictureFrame_ && event->type() == QEvent::Show)
        picture_.showInput(inputs_);
    return QObject::eventFilter(watched, event);
}

int InputsPage::panelType() const
{
    return context_.dm.GetPanelType();
}

void InputsPage::bindEditors()
{
    // The change window is asked for on each change rather than captured when the editors are
    // bound.
    const auto change = [this](const ComboChange& chosen) {
        DBComboBoxChange(chosen, context_.comboChangeWindow());
    };
    // DBComboBox1: the installation's own words, so that a word's position is its id.
    const ComboCellDelegate::ComboColumn words{[this] { return wordsOfVocabulary(vocabulary_); },
                                               CellComboBox::Style::TypedText, change};
    // One column definition serves _Msg1 to _Msg4 on both grids.
    for (const auto* name : {u"DBGrid10", u"DBGrid15"})
        for (int slot = 1; slot <= InputMessageSlots; ++slot)
            cellsOf(context_.grid(name)).addComboColumn(numberedText(QStringLiteral("_Msg"), slot),
                                                        words);
    // DBComboBox32
    ComboCellDelegate& functions = cellsOf(context_.grid(u"DBGrid15"));
    for (const PickedColumn& column : FunctionAndTypeColumns)
        functions.addComboColumn(
            QString::fromLatin1(column.field),
            {[items = column.items] { return lookupLists().*items; },
             CellComboBox::Style::PickList, change});
    // DBComboBox2
    ComboCellDelegate& calls = cellsOf(context_.grid(u"DBGrid11"));
    for (int slot = 1; slot <= InputCallSlots; ++slot)
        calls.addComboColumn(numberedText(QStringLiteral("_TipoChiamataTel"), slot),
                             {[] { return CallTypeNames(); }, CellComboBox::Style::PickList,
                              change});
    // DBLookupComboBox6: a user is linked only to an input that switches partials.
    ComboCellDelegate& partials = cellsOf(context_.grid(u"DBGrid26"));
    partials.addLookupColumn(
        QStringLiteral("_LinkUser"),
        {&context_.dm.dataSource(u"DataSource_Utenti"), QStringLiteral("_Nome"),
         QStringLiteral("_Nome"), [this](Field& dataField) { DBLookupComboBox6CloseUp(dataField); },
         [this](QComboBox& lookup) { DBLookupComboBox6DropDown(lookup); }});
    QTableView& partialsGrid = context_.grid(u"DBGrid26");
    // Any column but _LinkUser is allowed here; _LinkUser is editable only on rows whose
    // _EnablePzX is set. The row is read by the view index's row number, so grid rows and table
    // rows are taken to coincide.
    partials.setEditableWhen([&partialsGrid](const QModelIndex& index) {
        const Field* field = fieldOfIndex(partialsGrid, index);
        // A column with no field is left editable as far as this predicate goes.
        if (field == nullptr || field->fieldName() != u"_LinkUser")
            return true;
        const Table& inputs = field->dataSet();
        return inputs.valueAt(index.row(), inputs.def().fieldIndex(EnablePzX)).toBool();
    });
}

void InputsPage::bindCheckBoxes()
{
    ComboCellDelegate& functions = cellsOf(context_.grid(u"DBGrid15"));
    for (const QString& field : checkBoxFields())
        functions.addToggleColumn(field);
    // A partial is switched only by an input whose function switches partials.
    ComboCellDelegate& partials = cellsOf(context_.grid(u"DBGrid26"));
    for (int partial = 1; partial <= InputPartials; ++partial)
        partials.addToggleColumn(numberedText(QStringLiteral("_Pz"), partial), EnablePzX);
}

void InputsPage::bindPopupMenu()
{
    // aboutToShow lets the two commands reflect the current input each time the menu opens.
    connect(&context_.window.get<QMenu>(u"PopupMenu2"), &QMenu::aboutToShow, this,
            &InputsPage::PopupMenu2Popup);
    connect(context_.action(9), &QAction::triggered, this, &InputsPage::Action9Execute);
    connect(context_.action(10), &QAction::triggered, this, &InputsPage::Action10Execute);
}

void InputsPage::DBGridIngressiDrawColumnCell(DrawnCell& cell)
{
    // Cells with no field keep the default painting.
    if (cell.field == nullptr)
        return;
    const QString gridName = cell.grid.objectName();
    const QString field = cell.fieldName();
    // The messages grid shows each input's stored name; the others what it stands for.
    const bool messagesGrid = gridName == u"DBGrid10";
    if (field == u"_Nome") {
        // A _Nome cell past input 64, on DBGrid10 or with no expansion rows keeps the default
        // painting; for example, record 70 shows its plain stored value.
        if (!messagesGrid && cell.recordNumber <= LabelledInputs && !expansions_.isEmpty())
            labelCell(cell, inputNameLabel(inputs_, cell.recordNumber, expansions_, panelType()));
        return;
    }
    if (const int slot = numberOfField(field, QStringLiteral("_Msg"), InputMessageSlots)) {
        // The shown word comes from the id in _IMsgN, not from the _MsgN text: _Msg3 is painted
        // from _IMsg3.
        const int wordId = cell.valueOf(numberedText(QStringLiteral("_IMsg"), slot)).toInt();
        framedCell(cell, vocabularyWord(vocabulary_, wordId));
        return;
    }
    if (checkBoxFields().contains(field)) {
        checkBoxCell(cell, true);
        return;
    }
    // Any of _Pz1 to _Pz8 is painted by drawPartial, whichever grid it is on.
    if (numberOfField(field, QStringLiteral("_Pz"), InputPartials) != 0) {
        drawPartial(cell);
        return;
    }
    if (field == u"_LinkUser" && !cell.flagOf(EnablePzX)) {
        // With partials off on the row, the user link is filled with the button colour and shows
        // its text without a frame.
        fillCell(cell, cell.grid.palette().color(QPalette::Button));
        textAt(cell, cell.text());
        return;
    }
    // The first two columns of the other grids, and every column of DBGrid10, keep the default
    // painting.
    if (!messagesGrid && cell.dataCol > 1)
        framedCell(cell, cell.text());
}

// A partial is switched only by an input whose function switches partials, on the three
// models. The partials a model lacks are not shown on it (the registry hides their columns).
void InputsPage::drawPartial(DrawnCell& cell)
{
    const int type = panelType();
    // The flag passed is true only on types 10 to 12 with the row's _EnablePzX set; on type 13 it
    // is false whatever the flag.
    checkBoxCell(cell, type >= 10 && type <= 12 && cell.flagOf(EnablePzX));
}

void InputsPage::DBGridIngressiCellClick(QTableView& grid, const QModelIndex& index)
{
    const Field* field = fieldOfIndex(grid, index);
    // A click on a column with no field does nothing.
    if (field == nullptr)
        return;
    const QString& name = field->fieldName();
    const bool editorColumn =
        numberOfField(name, QStringLiteral("_Msg"), InputMessageSlots) != 0 ||
        numberOfField(name, QStringLiteral("_TipoChiamataTel"), InputCallSlots) != 0 ||
        name == u"_LinkUser" ||
        std::any_of(std::begin(FunctionAndTypeColumns), std::end(FunctionAndTypeColumns),
                    [&name](const PickedColumn& column) { return name == column.field; });
    // Only editor columns open on a single click, and only when the grid does not mark that column
    // read-only.
    if (editorColumn && !isColumnReadOnly(grid, index.column()))
        grid.edit(index);
}

void InputsPage::DBLookupComboBox6DropDown(QComboBox& lookup)
{
    // The drop-down list is at least 30 pixels wider than the combo box itself.
    lookup.view()->setMinimumWidth(lookup.width() + LookupListRoom);
}

void InputsPage::DBLookupComboBox6CloseUp(Field& dataField)
{
    // The value is spread only when the close-up left the inputs table in edit state.
    if (dataField.dataSet().isEditing())
        ApplyLookupToSelection(dataField, context_.grid(u"DBGrid26"));
}

void InputsPage::PopupMenu2Popup()
{
    const std::optional<ExpansionOffer> offer = expansionOffer(inputs_, expansions_, panelType());
    // With no offer, both commands keep their earlier enabled state.
    if (!offer)
        return;
    context_.action(9)->setEnabled(offer->switchOn);
    context_.action(10)->setEnabled(offer->switchOff);
}

void InputsPage::Action9Execute()
{
    switchExpansionOfCurrentInput(true);
}

void InputsPage::Action10Execute()
{
    switchExpansionOfCurrentInput(false);
}

void InputsPage::switchExpansionOfCurrentInput(bool enable)
{
    switchExpansion(inputs_, expansions_, panelType(), enable);
    // The _Nome labels depend on the expansion's state, so every grid of the page is repainted,
    // whichever one the menu came from.
    for (const auto* name : {u"DBGrid10", u"DBGrid11", u"DBGrid15", u"DBGrid26"})
        context_.grid(name).viewport()->update();
}

void InputsPage::followCurrentInput()
{
    // The picture is shown with the grid's current cell, so only while it can be seen.
    if (pictureFrame_.isVisible())
        picture_.showInput(inputs_);
    // The expansion popup is offered over the inputs that belong to an expansion.
    const int input = inputs_.recNo();
    // Outside 1 to 64 the menu policy stays as it was.
    if (input < 1 || input > LabelledInputs)
        return;
    // On type 11, input 5 gets no menu and input 9 gets the custom one. On a type with no board
    // inputs, every input from 1 to 64 gets the menu, and expansionOffer then decides what it
    // offers.
    context_.grid(u"DBGrid15").setContextMenuPolicy(input <= boardInputCount(panelType())
                                                        ? Qt::PreventContextMenu
                                                        : Qt::CustomContextMenu);
}

} // namespace kvr
