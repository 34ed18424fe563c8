/*
 * Wires the add and remove association commands to the association grids of the programs, outputs
 * and groups pages. The constructor gives the six association lists' `_Nome` cells one draw
 * handler, refits three link lists when their source tables change, connects both actions, and
 * makes four outputs-page grids select rows by clicks alone, watched through a viewport event
 * filter. A press on one of those four grids first sets the add command's enabled state; the click
 * that follows toggles the row and sets the grid's command from what remains selected. Both
 * commands pick their grid from the tab shown and, on the outputs page, from which association
 * group box is visible, then do the table work through run, so dataset errors reach showError_.
 */
#include "association_commands.h"

#include "association_rows.h"

#include "page_context.h"

#include "engine/main_window_names.h"
#include "grid/cell_painting.h"
#include "grid/combo_cell_delegate.h"
#include "grid/drawn_cell.h"
#include "grid/grid_fields.h"
#include "grid/grid_refits.h"
#include "kit/page_grids.h"

#include "datamodule/data_module.h"
#include "dataset/data_source.h"
#include "dataset/dataset_error.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableView>

namespace kvr {

AssociationCommands::AssociationCommands(const PageContext& page, QObject* parent)
    : QObject(parent),
      dm_(page.dm),
      lists_(page.dm),
      pageControl_(page.window.get<QTabWidget>(u"PageControl")),
      Action2_(*page.action(MainAction::AddAssociation)),
      Action3_(*page.action(MainAction::RemoveAssociation)),
      showError_(page.showError),
      GroupBox10_(page.window.get<QGroupBox>(u"GroupBox10")),
      GroupBox61_(page.window.get<QGroupBox>(u"GroupBox61")),
      DBGrid5_(page.grid(u"DBGrid5")),
      DBGrid7_(page.grid(u"DBGrid7")),
      DBGrid19_(page.grid(u"DBGrid19")),
      DBGrid20_(page.grid(u"DBGrid20")),
      DBGrid21_(page.grid(u"DBGrid21")),
      DBGrid22_(page.grid(u"DBGrid22")),
      DBGrid23_(page.grid(u"DBGrid23")),
      DBGrid24_(page.grid(u"DBGrid24"))
{
    // All six association grids share this handler; DBGrid5 and DBGrid7, which the commands also
    // use, are not given it.
    for (QTableView* grid :
         {&DBGrid19_, &DBGrid20_, &DBGrid23_, &DBGrid24_, &DBGrid21_, &DBGrid22_})
        cellsOf(*grid).setDrawHandler(
            [this](DrawnCell& cell) { DBGridUserInputLinkDrawColumnCell(cell); });
    // The link lists name their rows after the inputs, users and partials they stand for.
    refitOnChangesOf(DBGrid20_, page.dm.dataSource(u"DataSource_Ingressi"));
    refitOnChangesOf(DBGrid24_, page.dm.dataSource(u"DataSource_Utenti"));
    refitOnChangesOf(DBGrid21_, page.dm.dataSource(u"DataSource_Parziali"));
    connect(&Action2_, &QAction::triggered, this, &AssociationCommands::Action2Execute);
    connect(&Action3_, &QAction::triggered, this, &AssociationCommands::Action3Execute);
    // Only these four grids get click-driven selection; DBGrid5, DBGrid7, DBGrid21 and DBGrid22
    // select rows by their own selection mode.
    keepOwnSelection(DBGrid19_, &AssociationCommands::DBGrid19CellClick);
    keepOwnSelection(DBGrid20_, &AssociationCommands::DBGrid20CellClick);
    keepOwnSelection(DBGrid23_, &AssociationCommands::DBGrid23CellClick);
    keepOwnSelection(DBGrid24_, &AssociationCommands::DBGrid24CellClick);
}

// The grid selects nothing by itself: its clicks invert the clicked row's selection, and a
// press first runs the right-click rule of the add command.
void AssociationCommands::keepOwnSelection(QTableView& grid, void (AssociationCommands::*click)())
{
    // Selection mode becomes NoSelection, so the grid itself never selects; the clicked connection
    // below is then the only way its rows get selected.
    selectByClicksOnly(grid);
    // The filter sits on the viewport because a table view's mouse presses are delivered to its
    // viewport, not to the view.
    grid.viewport()->installEventFilter(this);
    connect(&grid, &QAbstractItemView::clicked, this, click);
}

// A right press on a list with selected rows enables the add command; any other press disables
// it until the click sets it again from the selection.
bool AssociationCommands::eventFilter(QObject* watched, QEvent* event)
{
    // Only presses are looked at, and the event is always passed on, so the grid still handles it
    // normally.
    if (event->type() == QEvent::MouseButtonPress) {
        for (QTableView* grid : {&DBGrid19_, &DBGrid20_, &DBGrid23_, &DBGrid24_}) {
            if (watched != grid->viewport())
                continue;
            const bool right = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
            // Example: a left press on DBGrid19 with two rows selected disables Action2; the
            // clicked signal that follows runs DBGrid19CellClick, which toggles the row and
            // enables Action2 again if rows remain selected.
            Action2_.setEnabled(right && grid->selectionModel()->hasSelection());
        }
    }
    return QObject::eventFilter(watched, event);
}

void AssociationCommands::selectionClick(QTableView& grid, QAction& action)
{
    // The action follows whether any row is still selected after the toggle: toggling off the last
    // selected row disables it.
    action.setEnabled(toggleCurrentRowSelection(grid));
}

QTableView* AssociationCommands::gridForPage(QTableView* programs, QTableView* inputs,
                                             QTableView* users, QTableView* groups) const
{
    switch (pageControl_.currentIndex()) {
    case ProgramsPage:
        return programs;
    case OutputsPage:
        // GroupBox10 is tested before GroupBox61, so while both are shown the inputs grid is
        // chosen.
        if (!GroupBox10_.isHidden())
            return inputs;
        if (!GroupBox61_.isHidden())
            return users;
        return nullptr;
    case GroupsPage:
        return groups;
    default:
        return nullptr;
    }
}

// Only DatasetError is caught and shown; any other exception leaves run and reaches the caller.
void AssociationCommands::run(const std::function<void()>& command) const
{
    try {
        command();
    } catch (const DatasetError& error) {
        showError_(error.message());
    }
}

// A selected row stands on green in the source lists and on red in the link lists.
void AssociationCommands::DBGridUserInputLinkDrawColumnCell(DrawnCell& cell) const
{
    const QString gridName = cell.grid.objectName();
    const QAbstractItemModel* rows = cell.grid.model();
    // Only the `_Nome` column of a grid that has rows is painted here; every other cell is
    // returned untouched.
    if (cell.fieldName() != u"_Nome" || rows == nullptr || rows->rowCount() == 0)
        return;
    // The selection read here is the one the click toggles for the four outputs-page grids, and
    // the grid's own selection for the other two.
    if (cell.grid.selectionModel()->isRowSelected(cell.index.row()))
        fillCell(cell, AssociationLists::selectedRowColour(gridName));
    else
        fillCell(cell);
    // The text comes from AssociationLists, not from the cell: a link row shows the current name
    // of the source row its `_ID` points to.
    framedCell(cell, lists_.textOf(gridName, cell.index.row()).value_or(QString()));
}

void AssociationCommands::Action2Execute()
{
    // The arguments follow gridForPage's order: DBGrid5 for programs, DBGrid19 for inputs,
    // DBGrid23 for users, DBGrid22 for groups.
    QTableView* source = gridForPage(&DBGrid5_, &DBGrid19_, &DBGrid23_, &DBGrid22_);
    if (source == nullptr)
        return;
    // Each source grid has its own link table; DBGrid22, the groups page's source, falls through
    // to CDSet_Partial.
    Table& links = source == &DBGrid5_    ? dm_.CDSet_Zone
                   : source == &DBGrid19_ ? dm_.CDSet_InLink
                   : source == &DBGrid23_ ? dm_.CDSet_UserLink
                                          : dm_.CDSet_Partial;
    run([&] { addSelectedRows(*source, links); });
    // The command is disabled after every run, including one where the table refused a row and run
    // showed the error.
    Action2_.setEnabled(false);
}

void AssociationCommands::Action3Execute()
{
    // The link grids in gridForPage's order: DBGrid7 for programs, DBGrid20 for inputs, DBGrid24
    // for users, DBGrid21 for groups.
    QTableView* links = gridForPage(&DBGrid7_, &DBGrid20_, &DBGrid24_, &DBGrid21_);
    if (links == nullptr)
        return;
    // Whether anything was selected is not checked; Action3 is disabled either way.
    run([&] { removeSelectedRows(*links); });
    Action3_.setEnabled(false);
}

} // namespace kvr
