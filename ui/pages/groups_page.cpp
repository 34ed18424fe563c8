/*
 * Wires the groups page: an in-place word combo and painting for the groups grid, and clicks on
 * the groups grid and the two partial lists. The partial lists are picked by click only and never
 * edited. Each click toggles the row's selection and enables or disables the matching association
 * command: Action2_ for DBGrid22, Action3_ for DBGrid21. LastLinkMasterId_ records the group for
 * which DBGrid21's selection was made, so that a click on the groups grid drops that selection
 * once the current group differs. The title of DBGrid21 is refreshed whenever the group data
 * source moves, changes or resets.
 */
#include "groups_page.h"

#include "association_rows.h"
#include "page_context.h"

#include "engine/main_window_names.h"
#include "grid/cell_painting.h"
#include "grid/combo_cell_delegate.h"
#include "grid/drawn_cell.h"
#include "grid/grid_fields.h"
#include "grid/vocabulary_words.h"
#include "kit/page_grids.h"

#include "datamodule/data_module.h"
#include "dataset/data_source.h"
#include "dataset/field.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QTableView>

namespace kvr {

namespace {

const QString GroupsTable = QStringLiteral("CDSet_Group");
const QString GroupWordField = QStringLiteral("_Msg1");

} // namespace

GroupsPage::GroupsPage(const PageContext& page, QObject* parent)
    : QObject(parent),
      dm_(page.dm),
      LastLinkMasterId_(page.LastLinkMasterId),
      Action2_(*page.action(MainAction::AddAssociation)),
      Action3_(*page.action(MainAction::RemoveAssociation)),
      DBGrid21_(page.grid(u"DBGrid21")),
      DBGrid22_(page.grid(u"DBGrid22")),
      DBGrid25_(page.grid(u"DBGrid25"))
{
    // DBComboBox11: the group's word, typed or picked from the installation's vocabulary.
    const ComboChangeWindow changeWindow = page.comboChangeWindow();
    ComboCellDelegate& cells = cellsOf(DBGrid25_);
    // The words go to the delegate as a callback rather than a copied list, so it reads
    // CDSet_Messaggi as it stands when it calls.
    cells.addComboColumn(GroupWordField,
                         {[this] { return wordsOfVocabulary(dm_.CDSet_Messaggi); },
                          CellComboBox::Style::TypedText, [changeWindow](const ComboChange& change) {
                              DBComboBoxChange(change, changeWindow);
                          }});
    // Painting is routed through the delegate's draw handler rather than a view signal.
    cells.setDrawHandler([this](DrawnCell& cell) { DBGrid25DrawColumnCell(cell); });
    connect(&DBGrid25_, &QAbstractItemView::clicked, this, &GroupsPage::DBGrid25CellClick);

    // The partial lists are picked from, never typed into.
    for (QTableView* list : {&DBGrid21_, &DBGrid22_}) {
        selectByClicksOnly(*list);
        // The predicate refuses every index, so no cell of these lists opens an editor.
        cellsOf(*list).setEditableWhen([](const QModelIndex&) { return false; });
    }
    connect(&DBGrid21_, &QAbstractItemView::clicked, this, &GroupsPage::DBGrid21CellClick);
    connect(&DBGrid22_, &QAbstractItemView::clicked, this, &GroupsPage::DBGrid22CellClick);

    DataSource& groups = page.dm.dataSource(u"DataSource_Group");
    connect(&groups, &DataSource::currentRowChanged, this, &GroupsPage::showGroupInPartialsTitle);
    connect(&groups, &QAbstractItemModel::dataChanged, this, &GroupsPage::showGroupInPartialsTitle);
    connect(&groups, &QAbstractItemModel::modelReset, this, &GroupsPage::showGroupInPartialsTitle);
    // Called once by hand so the title names the group that is current at construction, before any
    // signal arrives.
    showGroupInPartialsTitle();
}

void GroupsPage::DBGrid25DrawColumnCell(DrawnCell& cell) const
{
    // The first two data columns (0 and 1) keep the default painting; column 2 and every later one
    // are framed.
    if (cell.dataCol >= 2)
        framedCell(cell, cell.text());
}

int GroupsPage::currentGroupId() const
{
    return dm_.CDSet_Group.fieldByName(u"_ID").asInteger();
}

// The partials picked in the group's list belong to the group they were picked for: a click on
// another group drops them, and the remove command waits for a new choice.
void GroupsPage::DBGrid25CellClick(const QModelIndex& index)
{
    // Clicks that stay on the group the selection was made for keep the selection and the command
    // as they are.
    if (LastLinkMasterId_.differsFrom(GroupsTable, currentGroupId())) {
        DBGrid21_.selectionModel()->clearSelection();
        Action3_.setEnabled(false);
    }
    // A single click opens the editor only on the word column; other columns just move the current
    // cell.
    if (fieldNameOfIndex(DBGrid25_, index) == GroupWordField)
        DBGrid25_.edit(index);
}

void GroupsPage::DBGrid21CellClick()
{
    // The command follows the clicked row's new state.
    const bool selected = toggleCurrentRowSelection(DBGrid21_);
    Action3_.setEnabled(selected);
    // The group is recorded only when a row becomes selected, so an unselecting click leaves the
    // earlier group in place.
    if (selected)
        LastLinkMasterId_.set(GroupsTable, currentGroupId());
}

void GroupsPage::DBGrid22CellClick()
{
    // DBGrid22 records no group: adding is not tied to the group the partials were picked for.
    Action2_.setEnabled(toggleCurrentRowSelection(DBGrid22_));
}

void GroupsPage::showGroupInPartialsTitle()
{
    titleWithCurrentOwner(DBGrid21_, dm_.CDSet_Group);
}

} // namespace kvr
