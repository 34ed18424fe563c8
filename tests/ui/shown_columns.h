#pragma once

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QStringList>
#include <QTableView>

namespace kvr::test {

// The model columns a grid shows, in the order the user sees them.
inline QList<int> shownSections(const QTableView& grid)
{
    const QHeaderView& header = *grid.horizontalHeader();
    QList<int> sections;
    for (int visual = 0; visual < header.count(); ++visual)
        if (!header.isSectionHidden(header.logicalIndex(visual)))
            sections << header.logicalIndex(visual);
    return sections;
}

// The titles over the columns a grid shows, in the order the user sees them.
inline QStringList shownTitles(const QTableView& grid)
{
    QStringList titles;
    for (const int section : shownSections(grid))
        titles << grid.model()->headerData(section, Qt::Horizontal).toString();
    return titles;
}

} // namespace kvr::test
