#include "grid_refits.h"

#include "column_measures.h"
#include "fit_grid_columns.h"
#include "grid_fields.h"
#include "grid_style.h"
#include "title_lines.h"

#include "dataset/field.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

namespace kvr {

namespace {

class ColumnFitter : public QObject
{
public:
    // The cells' area is resized after the grid itself, and it is the width that is fitted.
    explicit ColumnFitter(QTableView& grid) : QObject(&grid), grid_(grid)
    {
        grid.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
            FitGridColumns(grid_);
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView& grid_;
};

} // namespace

void setMinimumColumnWidths(QTableView& grid)
{
    for (int column = 0; column < gridColumnCount(grid); ++column)
        if (Field* field = columnField(grid, column))
            field->setTag(column == 0 ? 0 : MinimumColumnWidth);
}

void sizeColumnToContents(QTableView& grid, int gridColumn)
{
    const QHeaderView& header = *grid.horizontalHeader();
    ColumnMeasures::of(grid).setSizedToContents(header.logicalIndex(gridColumn));
}

void keepColumnsFitted(QTableView& grid)
{
    new ColumnFitter(grid);
}

void keepTitlesWhole(QTableView& grid)
{
    QHeaderView& header = *grid.horizontalHeader();
    header.setDefaultAlignment(
        Qt::Alignment::fromInt(header.defaultAlignment().toInt() | Qt::TextWordWrap));
    drawTitlesOnLinesBrokenAtBlanks(header);
    ColumnMeasures::of(grid).setTitlesKeptWhole();
}

void refitShownGrids(QWidget& window)
{
    for (QTableView* grid : window.findChildren<QTableView*>())
        if (grid->isVisible())
            FitGridColumns(*grid);
}

void refitColumnsOnTitleClick(QTableView& grid)
{
    QHeaderView& header = *grid.horizontalHeader();
    header.setSectionsClickable(true);
    QObject::connect(&header, &QHeaderView::sectionClicked, &grid,
                     [&grid] { FitGridColumns(grid); });
}

} // namespace kvr
