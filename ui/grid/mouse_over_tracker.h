#pragma once

#include <QObject>
#include <QPointer>
#include <QTableView>

class QPoint;

namespace kvr {

// The grid row under the mouse, kept for every grid it watches: row 0 is the title row, row n
// the n-th row shown from the top of the grid, -1 a place without a row. While the mouse moves
// it also sets the cursor: a no-entry sign over the row header and over read-only columns, a
// pointing hand over editable ones.
class MouseOverTracker : public QObject
{
    Q_OBJECT

public:
    explicit MouseOverTracker(QObject* parent = nullptr);

    void watch(QTableView& grid);

    int row() const { return row_; }
    // The grid last hovered; none before the mouse has moved over a watched grid.
    QTableView* grid() const { return grid_; }
    // Whether the model row is the row under the mouse in that grid.
    bool isUnderMouse(const QTableView& grid, int modelRow) const;

signals:
    void rowChanged(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mouseMoved(QTableView& grid, QWidget& area, const QPoint& position);
    void setRow(QTableView& grid, int row);

    int row_ = 0;
    QPointer<QTableView> grid_;
};

} // namespace kvr
