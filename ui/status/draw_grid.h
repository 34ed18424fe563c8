#pragma once

#include <QFrame>
#include <QList>

namespace kvr {

// A grid of cells whose contents are the controls placed on them: it draws only its cream
// background, the lines between the cells and its fixed rows. Cells are spaced by one-pixel
// lines; cellRect gives a cell's rectangle in the grid's own coordinates.
class DrawGrid : public QFrame
{
    Q_OBJECT

public:
    static constexpr int DefaultCellSize = 16;
    static constexpr int LineWidth = 1;

    DrawGrid(int columns, int rows, int fixedRows, QWidget* parent = nullptr);

    int columnCount() const { return int(columnWidths_.size()); }
    int rowCount() const { return rows_; }
    void setColumnWidths(const QList<int>& widths); // one per column
    QRect cellRect(int column, int row) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<int> columnWidths_;
    int rows_;
    int fixedRows_;
};

} // namespace kvr
