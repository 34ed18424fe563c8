/*
 * Wires the programs page. The partials grid has in-place combos for exit time and word, and the
 * inputs and zones grids keep selections that clicks invert. The add and remove association
 * actions are enabled from those selections. One draw handler serves the partials, inputs and
 * zones grids and branches on which grid a cell belongs to. LastLinkMasterId_, which this page
 * shares, records the partial the zone selection was made under. A click in the partials grid on a
 * different partial clears both selections and disables both actions. The zones grid's title
 * follows the current partial through the partials' signals.
 */
#include "programs_page.h"

#include "association_rows.h"
#include "page_context.h"

#include "engine/main_window_names.h"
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

#include <QAction>
#include <QItemSelectionModel>
#include <QTableView>

namespace kvr {

namespace {

// Key under which LastLinkMasterId_ records this page's partial.
const QString Partials = QStringLiteral("CDSet_Parziali");
const QString ExitTimeField = QStringLiteral("_TempoUscita");
const QString WordField = QStringLiteral("_Msg1");

} // namespace

ProgramsPage::ProgramsPage(const PageContext& page, QObject* parent)
    : QObject(parent),
      dm_(page.dm),
      LastLinkMasterId_(page.LastLinkMasterId),
      Action2_(*page.action(MainAction::AddAssociation)),
      Action3_(*page.action(MainAction::RemoveAssociation)),
      DBGrid4_(page.grid(u"DBGrid4")),
      DBGrid5_(page.grid(u"DBGrid5")),
      DBGrid7_(page.grid(u"DBGrid7")),
      DBGrid8_(page.grid(u"DBGrid8"))
{
    setUpEditors(page);
    // DBGrid8 is connected to clicks below but gets no draw handler here.
    for (QTableView* grid : {&DBGrid4_, &DBGrid5_, &DBGrid7_})
        cellsOf(*grid).setDrawHandler(
            [this](DrawnCell& cell) { DBGridProgramLinkDrawColumnCell(cell); });
    // The zones are named after their inputs; the partials' words come from the vocabulary.
    refitOnChangesOf(DBGrid7_, page.dm.dataSource(u"DataSource_Ingressi"));
    refitOnChangesOf(DBGrid4_, page.dm.dataSource(u"DataSource_Messaggi"));
    selectByClicksOnly(DBGrid5_);
    selectByClicksOnly(DBGrid7_);
    connect(&DBGrid4_, &QAbstractItemView::clicked, this, &ProgramsPage::DBGrid4CellClick);
    connect(&DBGrid5_, &QAbstractItemView::clicked, this, &ProgramsPage::DBGrid5CellClick);
    // DBGrid8 shares the inputs handler, so a click there toggles DBGrid5's current row and
    // enables Add from DBGrid5, not from DBGrid8.
    connect(&DBGrid8_, &QAbstractItemView::clicked, this, &ProgramsPage::DBGrid5CellClick);
    connect(&DBGrid7_, &QAbstractItemView::clicked, this, &ProgramsPage::DBGrid7CellClick);

    DataSource& partials = page.dm.dataSource(u"DataSource_Parziali");
    connect(&partials, &DataSource::currentRowChanged, this,
            &ProgramsPage::showPartialInZonesTitle);
    connect(&partials, &QAbstractItemModel::dataChanged, this,
            &ProgramsPage::showPartialInZonesTitle);
    connect(&partials, &QAbstractItemModel::modelReset, this,
            &ProgramsPage::showPartialInZonesTitle);
    // The signals only report later moves and edits, so the title is set once here.
    showPartialInZonesTitle();
}

void ProgramsPage::setUpEditors(const PageContext& page)
{
    const ComboChangeWindow changeWindow = page.comboChangeWindow();
    // changeWindow is captured by value, so the rule does not depend on `page` outliving the
    // constructor.
    const auto changeRule = [changeWindow](const ComboChange& change) {
        DBComboBoxChange(change, changeWindow);
    };
    ComboCellDelegate& cells = cellsOf(DBGrid4_);
    // DBComboBox24 and DBComboBox5.
    cells.addComboColumn(ExitTimeField, {[] { return lookupLists().Numbers0To240; },
                                         CellComboBox::Style::PickList, changeRule});
    // The list is built by the lambda from CDSet_Messaggi whenever it is called, so it reflects
    // the vocabulary at that time rather than at setup.
    cells.addComboColumn(WordField, {[this] { return wordsOfVocabulary(dm_.CDSet_Messaggi); },
                                     CellComboBox::Style::TypedText, changeRule});
}

void ProgramsPage::DBGridProgramLinkDrawColumnCell(DrawnCell& cell) const
{
    // In the inputs and zones grids only the name column is painted here.
    if (&cell.grid != &DBGrid4_) {
        drawLinkName(cell);
        return;
    }
    // The word cell shows the vocabulary word numbered by `_IMsg1`, not the stored text. Data
    // columns 2 onward are framed, and columns 0 and 1 keep the default painting.
    if (cell.fieldName() == WordField)
        framedCell(cell, vocabularyWord(dm_.CDSet_Messaggi, cell.valueOf(u"_IMsg1").toInt()));
    else if (cell.dataCol >= 2)
        framedCell(cell, cell.text());
}

// An input is named with its message words; a selected row stands in white bold on green in
// the inputs list and on red in the zones list.
void ProgramsPage::drawLinkName(DrawnCell& cell) const
{
    if (cell.fieldName() != u"_Nome")
        return;
    const bool inputs = &cell.grid == &DBGrid5_;
    if (cell.grid.selectionModel()->isRowSelected(cell.index.row())) {
        cell.option.font.setBold(true);
        cell.option.palette.setColor(QPalette::Text, Qt::white);
        cell.option.backgroundBrush = inputs ? QColor(0, 128, 0) : QColor(255, 0, 0);
    }
    // Filled after the selection colours are set, so a selected row's background is green or red.
    fillCell(cell);
    if (inputs) {
        // recordNumber counts from 1, so the third input row names the input at position 2.
        framedCell(cell, nameAndWordsAt(dm_.CDSet_Ingressi, cell.recordNumber - 1));
        return;
    }
    textAt(cell, cell.text());
    // A zone names the input at its number; zone 0 stands for none.
    const int input = cell.valueOf(u"_ID").toInt();
    // Example: a zone with `_ID` 5 is named after the input at position 4.
    if (input > 0)
        framedCell(cell, nameAndWordsAt(dm_.CDSet_Ingressi, input - 1));
}

int ProgramsPage::currentPartialId() const
{
    return dm_.CDSet_Parziali.fieldByName(u"_ID").asInteger();
}

// A click on another partial than the one whose zones were last selected drops the selections
// of both lists, and the association commands wait for a new one.
void ProgramsPage::DBGrid4CellClick(const QModelIndex& index)
{
    // Compares the recorded partial for this key with the partials' current row.
    if (LastLinkMasterId_.differsFrom(Partials, currentPartialId())) {
        LastLinkMasterId_.set(Partials, currentPartialId());
        DBGrid5_.selectionModel()->clearSelection();
        DBGrid7_.selectionModel()->clearSelection();
        Action2_.setEnabled(false);
        Action3_.setEnabled(false);
    }
    const QString field = fieldNameOfIndex(DBGrid4_, index);
    // Only the exit time and word cells open their combo on a click.
    if (field == ExitTimeField || field == WordField)
        DBGrid4_.edit(index);
}

void ProgramsPage::DBGrid5CellClick()
{
    // Add is enabled or disabled by what toggling the inputs list's current row returns.
    Action2_.setEnabled(toggleCurrentRowSelection(DBGrid5_));
}

void ProgramsPage::DBGrid7CellClick()
{
    const bool selected = toggleCurrentRowSelection(DBGrid7_);
    Action3_.setEnabled(selected);
    // Records the partial, so a later click in the partials grid on the same partial keeps both
    // selections.
    if (selected)
        LastLinkMasterId_.set(Partials, currentPartialId());
}

void ProgramsPage::showPartialInZonesTitle()
{
    titleWithCurrentOwner(DBGrid7_, dm_.CDSet_Parziali);
}

} // namespace kvr
