#pragma once

#include <QList>
#include <QObject>
#include <QSet>

class QAbstractItemModel;
class QTableView;

namespace kvr {

// The widths a grid's columns need, in pixels: the title as the header draws it and the widest
// text of the column as a cell draws it, worked out with the fonts' metrics over the texts the
// cells show (shown_texts.h). A column's width is measured over all rows once and then kept: new and changed
// rows only widen it, and it is measured again only after the rows are replaced or reordered.
// A change of the current row measures nothing.
//
// Qt's own content sizes are never asked for: the view measures through its rows and delegates,
// and does so at moments when the rows are still changing.
class ColumnMeasures : public QObject
{
    Q_OBJECT

public:
    // The grid's measures, made on first use and owned by the grid.
    static ColumnMeasures& of(QTableView& grid);

    int titleWidth(int modelColumn) const;
    // The narrowest width that shows the whole title on at most three lines, broken at blanks;
    // 0 for a blank title.
    int wrappedTitleWidth(int modelColumn) const;
    int contentWidth(int modelColumn);
    // The larger of the two.
    int neededWidth(int modelColumn);

    // Columns that take their needed width instead of sharing the grid's width.
    void setSizedToContents(int modelColumn);
    bool isSizedToContents(int modelColumn) const { return sizedToContents_.contains(modelColumn); }

    // Whether no column may be narrower than its whole title, wrapped where it must be.
    void setTitlesKeptWhole() { titlesKeptWhole_ = true; }
    bool titlesKeptWhole() const { return titlesKeptWhole_; }

    // Measures every column again when next asked: what the cells show changed with something
    // outside the grid's own rows.
    void forget();

    // How many cells have been measured; for the tests of when measuring happens.
    qint64 measuredCells() const { return measuredCells_; }

private:
    explicit ColumnMeasures(QTableView& grid);

    void follow(QAbstractItemModel* model);
    QString title(int modelColumn) const;
    // The header's margins on both sides of a title.
    int titleMargins() const;
    void widen(int firstRow, int lastRow, int firstColumn, int lastColumn);
    // The widest text of the rows in pixels, with the cell's margins; 0 when all are empty.
    int widestText(int firstRow, int lastRow, int modelColumn);

    QTableView& grid_;
    QAbstractItemModel* model_ = nullptr;
    QList<int> widths_; // per model column; -1 while not measured
    QSet<int> sizedToContents_;
    bool titlesKeptWhole_ = false;
    qint64 measuredCells_ = 0;
};

} // namespace kvr
