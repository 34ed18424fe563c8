#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QTableView;
class QWidget;

namespace kvr {

// The grids a splitter of the main window re-fits while it is dragged, in order.
struct SplitterRefit
{
    QString splitter;
    QStringList grids;
};

const std::vector<SplitterRefit>& splitterRefits();

// Connects every splitter of the table found under the window to FitGridColumns of its grids,
// found by name under the same window.
void refitGridsOnSplitterMoves(QWidget& window);

// The grid's title click (DBGridTitleClick): re-fits its columns.
void refitColumnsOnTitleClick(QTableView& grid);

} // namespace kvr
