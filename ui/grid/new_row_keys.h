#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QTableView;

namespace kvr {

class Table;

// Lets the user begin a row in a grid as a data-aware grid does: Down on the last row appends
// one, Insert inserts one before the current row. Before a row is begun every insert check is
// asked, `mayInsert` (the data module's limit check) first; when one says no, nothing happens,
// and when one throws DatasetError, its message is told. A begun row the user leaves
// unchanged is dropped by the table itself; Down on it does nothing. Rows the program appends
// are not affected. The keys do nothing in a grid that cannot be edited.
class NewRowKeys : public QObject
{
    Q_OBJECT

public:
    using InsertCheck = std::function<bool(const Table&)>;

    NewRowKeys(QTableView& grid, InsertCheck mayInsert);

    QTableView& grid() const { return grid_; }
    void addInsertCheck(InsertCheck check) { insertChecks_.push_back(std::move(check)); }

signals:
    void editFailed(const QString& message);
    void rowBegun(); // the new row is the table's current row, in insert state

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onLastRow(const Table& table) const;
    void beginRow(Table& table, bool atEnd);

    QTableView& grid_;
    std::vector<InsertCheck> insertChecks_;
};

} // namespace kvr
