#include "association_commands.h"

#include "association_rows.h"

#include "grid/grid_fields.h"
#include "shell/window_components.h"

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

AssociationCommands::AssociationCommands(const Window& window, TDM& dm, QObject* parent)
    : QObject(parent),
      dm_(dm),
      lists_(dm),
      pageControl_(window.pageControl),
      Action2_(window.Action2),
      Action3_(window.Action3),
      showError_(window.showError),
      GroupBox10_(window.components.get<QGroupBox>(u"GroupBox10")),
      GroupBox61_(window.components.get<QGroupBox>(u"GroupBox61")),
      DBGrid5_(window.components.get<QTableView>(u"DBGrid5")),
      DBGrid7_(window.components.get<QTableView>(u"DBGrid7")),
      DBGrid19_(window.components.get<QTableView>(u"DBGrid19")),
      DBGrid20_(window.components.get<QTableView>(u"DBGrid20")),
      DBGrid21_(window.components.get<QTableView>(u"DBGrid21")),
      DBGrid22_(window.components.get<QTableView>(u"DBGrid22")),
      DBGrid23_(window.components.get<QTableView>(u"DBGrid23")),
      DBGrid24_(window.components.get<QTableView>(u"DBGrid24"))
{
    connect(&Action2_, &QAction::triggered, this, &AssociationCommands::Action2Execute);
    connect(&Action3_, &QAction::triggered, this, &AssociationCommands::Action3Execute);
    keepOwnSelection(DBGrid19_, &AssociationCommands::DBGrid19CellClick);
    keepOwnSelection(DBGrid20_, &AssociationCommands::DBGrid20CellClick);
    keepOwnSelection(DBGrid23_, &AssociationCommands::DBGrid23CellClick);
    keepOwnSelection(DBGrid24_, &AssociationCommands::DBGrid24CellClick);
}

// The grid selects nothing by itself: its clicks invert the clicked row's selection, and a
// press first runs the right-click rule of the add command.
void AssociationCommands::keepOwnSelection(QTableView& grid, void (AssociationCommands::*click)())
{
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    gridDataSource(grid)->keepOwnSelection(grid.selectionModel());
    grid.viewport()->installEventFilter(this);
    connect(&grid, &QAbstractItemView::clicked, this, click);
}

// A right press on a list with selected rows enables the add command; any other press disables
// it until the click sets it again from the selection.
bool AssociationCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (QTableView* grid : {&DBGrid19_, &DBGrid20_, &DBGrid23_, &DBGrid24_}) {
            if (watched != grid->viewport())
                continue;
            const bool right = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
            Action2_.setEnabled(right && grid->selectionModel()->hasSelection());
        }
    }
    return QObject::eventFilter(watched, event);
}

void AssociationCommands::selectionClick(QTableView& grid, QAction& action)
{
    action.setEnabled(toggleCurrentRowSelection(grid));
}

QTableView* AssociationCommands::gridForPage(QTableView* programs, QTableView* inputs,
                                             QTableView* users, QTableView* groups) const
{
    switch (pageControl_.currentIndex()) {
    case ProgramsPage:
        return programs;
    case OutputsPage:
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

void AssociationCommands::run(const std::function<void()>& command) const
{
    try {
        command();
    } catch (const DatasetError& error) {
        showError_(error.message());
    }
}

void AssociationCommands::Action2Execute()
{
    QTableView* source = gridForPage(&DBGrid5_, &DBGrid19_, &DBGrid23_, &DBGrid22_);
    if (source == nullptr)
        return;
    Table& links = source == &DBGrid5_    ? dm_.CDSet_Zone
                   : source == &DBGrid19_ ? dm_.CDSet_InLink
                   : source == &DBGrid23_ ? dm_.CDSet_UserLink
                                          : dm_.CDSet_Partial;
    run([&] { addSelectedRows(*source, links); });
    Action2_.setEnabled(false);
}

void AssociationCommands::Action3Execute()
{
    QTableView* links = gridForPage(&DBGrid7_, &DBGrid20_, &DBGrid24_, &DBGrid21_);
    if (links == nullptr)
        return;
    run([&] { removeSelectedRows(*links); });
    Action3_.setEnabled(false);
}

} // namespace kvr
