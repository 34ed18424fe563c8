/*
 * Table-level helpers behind the association commands: copying selected source rows into a link
 * table, deleting selected link rows, click-only row selection and a link list's title. Both add
 * and remove first turn the grid's selected view rows into bookmarks of record serials, then walk
 * those bookmarks, so rows shifted by appends or deletions are still found.
 */
#include "association_rows.h"

#include "grid/grid_columns.h"
#include "grid/grid_fields.h"
#include "grid/grid_selection.h"

#include "dataset/data_source.h"
#include "dataset/field.h"
#include "dataset/table.h"

#include <QItemSelectionModel>
#include <QTableView>

#include <vector>

namespace kvr {

namespace {

Table& tableOf(const QTableView& grid)
{
    DataSource* source = gridDataSource(grid);
    // The grid must have a data source; the assertion checks this only in debug builds.
    Q_ASSERT(source != nullptr);
    return source->table();
}

// Rows are followed by identity: deleting or appending rows moves the others.
std::vector<Bookmark> selectedBookmarks(const QTableView& grid, const Table& table)
{
    std::vector<Bookmark> bookmarks;
    for (const int row : selectedRows(grid))
        if (const Record* record = table.recordAt(row))
            bookmarks.push_back(Bookmark{record->serial});
    return bookmarks;
}

bool isLinked(Table& links, const QVariant& id)
{
    links.first();
    links.setRange(id, id);
    const bool linked = !links.isEmpty();
    // The range is cancelled before returning, so later appends and lookups work on the whole link
    // table.
    links.cancelRange();
    return linked;
}

} // namespace

void addSelectedRows(QTableView& source, Table& links)
{
    Table& rows = tableOf(source);
    for (const Bookmark bookmark : selectedBookmarks(source, rows)) {
        // A bookmark whose record can no longer be reached is skipped.
        if (!rows.gotoBookmark(bookmark))
            continue;
        const QVariant id = rows.fieldByName(u"_ID").value();
        // Example: selecting source rows with `_ID` 4 and 7 while 4 is already linked appends a
        // single link row, for 7.
        if (isLinked(links, id))
            continue;
        links.append();
        links.fieldByName(u"_ID").setValue(id);
        links.fieldByName(u"_Nome").setValue(rows.fieldByName(u"_Nome").value());
        links.post();
    }
    source.selectionModel()->clearSelection();
}

bool removeSelectedRows(QTableView& linksGrid)
{
    Table& links = tableOf(linksGrid);
    const std::vector<Bookmark> doomed = selectedBookmarks(linksGrid, links);
    // With no selection the table and selection are left untouched and the caller is told nothing
    // was removed.
    if (doomed.empty())
        return false;
    for (const Bookmark bookmark : doomed)
        if (links.gotoBookmark(bookmark))
            links.deleteRecord();
    linksGrid.selectionModel()->clearSelection();
    return true;
}

void selectByClicksOnly(QTableView& grid)
{
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    gridDataSource(grid)->keepOwnSelection(grid.selectionModel());
}

bool toggleCurrentRowSelection(QTableView& grid)
{
    QItemSelectionModel& selection = *grid.selectionModel();
    const QModelIndex current = selection.currentIndex();
    if (current.isValid())
        selection.select(current, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
    return selection.hasSelection();
}

void titleWithCurrentOwner(QTableView& links, Table& owners)
{
    if (owners.isEmpty())
        return;
    // Example: an owner whose `_Nome` is A and `_Msg1` is B titles the column "A (B)".
    setColumnTitle(links, u"_Nome",
                   owners.fieldByName(u"_Nome").asString() + QStringLiteral(" (") +
                       owners.fieldByName(u"_Msg1").asString() + QStringLiteral(")"));
}

} // namespace kvr
