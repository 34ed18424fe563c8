#pragma once

#include <QObject>

#include <functional>

class QTableView;

namespace kvr {

class Table;

// Lets the user begin a row in a grid as a data-aware grid does: Down on the last row appends
// one, Insert inserts one before the current row. Before a row is begun `mayInsert` is asked (the
// data module's limit check); when it says no, nothing happens. A begun row the user leaves
// unchanged is dropped by the table itself; Down on it does nothing. Rows the program appends
// are not affected. The keys do nothing in a grid that cannot be edited.
class NewRowKeys : public QObject
{
    Q_OBJECT

public:
    using InsertCheck = std::function<bool(const Table&)>;

    NewRowKeys(QTableView& grid, InsertCheck mayInsert);

    QTableView& grid() const { return grid_; }

signals:
    void editFailed(const QString& message);
    void rowBegun(); // the new row is the table's current row, in insert state

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onLastRow(const Table& table) const;
    void beginRow(Table& table, bool atEnd);

    QTableView& grid_;
    InsertCheck mayInsert_;
};

} // namespace kvr
