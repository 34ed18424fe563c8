#pragma once

#include <QModelIndex>
#include <QStringView>
#include <QStyleOptionViewItem>

class QPainter;
class QTableView;

namespace kvr {

class Field;
class ShownTexts;

// A grid cell as a page's draw handler sees it, after the base colouring (ColoraGriglia): the
// option holds the cell's rectangle, its background brush, its font and its text colour, which
// the handler may change before it paints. A handler that paints the cell itself, through the
// routines of cell_painting.h, marks it drawn; otherwise the grid draws the cell with the option
// as the handler left it.
struct DrawnCell
{
    QPainter& painter;
    QStyleOptionViewItem& option;
    const QTableView& grid;
    QModelIndex index;
    Field* field;     // none for a column without a field
    int dataCol;      // the column's place among the grid's own columns, 0 for the first
    int recordNumber; // the row's record number, from 1
    bool drawn = false;
    ShownTexts* measuring = nullptr;

    // The cell of `grid` at `index`, with the option its delegate has made ready for it.
    static DrawnCell at(QPainter& painter, QStyleOptionViewItem& option, const QTableView& grid,
                        const QModelIndex& index);

    QRect rect() const { return option.rect; }
    QString fieldName() const;
    // The drawn row's values: the table's current row may be another one.
    QString text() const; // of the cell's own field
    QString textOf(QStringView fieldName) const;
    QVariant valueOf(QStringView fieldName) const;
    bool flagOf(QStringView fieldName) const;
};

} // namespace kvr
