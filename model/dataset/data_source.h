#pragma once

#include "table_observer.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringView>

#include <vector>

class QItemSelectionModel;

namespace kvr {

class Field;
class Table;

// The Qt item model of one table, named after the table's data source: one column per field
// that holds a value, one row per row in the table's view. Grids edit through it with the same
// field rules as code, and its current row and the grids' current rows follow each other.
// The table must outlive the data source.
class DataSource : public QAbstractTableModel, private TableObserver
{
    Q_OBJECT

public:
    explicit DataSource(Table& table, QObject* parent = nullptr);
    ~DataSource() override;
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    Table& table() const { return table_; }

    // Nested tables are not shown, so columns and fields do not line up one to one.
    int fieldIndexOfColumn(int column) const; // -1 when there is no such column
    // -1 when the field is not shown; throws DatasetError when the table has no such field.
    int columnOfField(QStringView fieldName) const;

    // Makes the current row of a grid and the table's current row follow each other. Several
    // selection models of this data source may be bound at once, also over proxies that keep
    // its rows in place.
    void bindSelection(QItemSelectionModel* selection);
    // A bound selection whose selected rows its grid keeps itself: only its current row follows
    // the table, and the rows it has selected are left as they are.
    void keepOwnSelection(QItemSelectionModel* selection);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Assigns through the field, so its range check and change handler run; a refused value
    // is reported by editFailed and leaves the row as it was.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void editFailed(const QString& message);
    void currentRowChanged(int row); // -1 when the table is empty

private:
    // The change the table has already made while Qt is being told about it: until the
    // matching end call, the rows of the model still follow the view as it was before.
    struct PendingChange
    {
        enum class Kind
        {
            None,
            Inserted,
            Removed,
            Moved
        };
        Kind kind = Kind::None;
        int from = 0; // the row inserted or removed, or where a moved row was
        int to = 0;   // where a moved row went
    };

    void tableReset() override;
    void rowInserted(int position) override;
    void rowRemoved(int position) override;
    void rowMoved(int from, int to) override;
    void rowChanged(int position) override;
    void currentChanged(int position) override;

    int positionOfRow(int row) const; // -1 for a row the table no longer has
    bool showsThisModel(const QAbstractItemModel* model) const;
    Field* fieldOfColumn(int column) const;
    bool moveTableTo(int row);
    bool assign(int row, Field& field, const QVariant& value);
    void followSelection(const QItemSelectionModel& selection, const QModelIndex& current);
    void showCurrentRow(QItemSelectionModel& selection, int row);
    void showCurrentRowEverywhere();

    Table& table_;
    std::vector<int> columns_; // field index of each column
    int rows_ = 0;             // the row count Qt has been told about
    PendingChange pending_;
    QList<QItemSelectionModel*> selections_;
    QList<const QItemSelectionModel*> ownSelections_;
    const QItemSelectionModel* steering_ = nullptr; // the grid whose move the table follows
    bool followingTable_ = false; // selection changes are echoes of the table, not the user
};

} // namespace kvr
