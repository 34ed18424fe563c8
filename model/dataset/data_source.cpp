#include "data_source.h"

#include "dataset_error.h"
#include "field_value.h"
#include "table.h"

#include <QAbstractProxyModel>
#include <QItemSelectionModel>
#include <QScopedValueRollback>

#include <algorithm>

namespace kvr {

namespace {

// True when the user picked more than one row; such a selection is theirs to keep.
bool selectsSeveralRows(const QItemSelectionModel& selection)
{
    int onlyRow = -1;
    for (const QItemSelectionRange& range : selection.selection()) {
        if (range.top() != range.bottom() || (onlyRow >= 0 && range.top() != onlyRow))
            return true;
        onlyRow = range.top();
    }
    return false;
}

bool touchesRow(const QItemSelectionModel& selection, int row)
{
    const QItemSelection ranges = selection.selection();
    return std::any_of(ranges.begin(), ranges.end(), [row](const QItemSelectionRange& range) {
        return range.top() <= row && row <= range.bottom();
    });
}

} // namespace

DataSource::DataSource(Table& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table), rows_(table.recordCount())
{
    setObjectName(table.def().dataSourceName);
    for (int i = 0; i < table.fieldCount(); ++i)
        if (table.field(i).type() != FieldType::NestedTable)
            columns_.push_back(i);
    table_.addObserver(this);
}

DataSource::~DataSource()
{
    table_.removeObserver(this);
}

int DataSource::fieldIndexOfColumn(int column) const
{
    if (column < 0 || column >= static_cast<int>(columns_.size()))
        return -1;
    return columns_[static_cast<std::size_t>(column)];
}

int DataSource::columnOfField(QStringView fieldName) const
{
    const auto found =
        std::find(columns_.begin(), columns_.end(), table_.def().fieldIndex(fieldName));
    return found == columns_.end() ? -1 : static_cast<int>(found - columns_.begin());
}

Field* DataSource::fieldOfColumn(int column) const
{
    const int fieldIndex = fieldIndexOfColumn(column);
    return fieldIndex < 0 ? nullptr : &table_.field(fieldIndex);
}

// ---- the model ----------------------------------------------------------------------------

int DataSource::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int DataSource::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

int DataSource::positionOfRow(int row) const
{
    const int from = pending_.from;
    const int to = pending_.to;
    switch (pending_.kind) {
    case PendingChange::Kind::None:
        break;
    case PendingChange::Kind::Inserted:
        return row < from ? row : row + 1;
    case PendingChange::Kind::Removed:
        if (row == from)
            return -1;
        return row < from ? row : row - 1;
    case PendingChange::Kind::Moved:
        if (row == from)
            return to;
        if (from < to && row > from && row <= to)
            return row - 1;
        if (from > to && row >= to && row < from)
            return row + 1;
        break;
    }
    return row;
}

QVariant DataSource::data(const QModelIndex& index, int role) const
{
    const Field* field = index.isValid() ? fieldOfColumn(index.column()) : nullptr;
    const int position = positionOfRow(index.row());
    if (!field || position < 0)
        return {};
    const QVariant value = table_.valueAt(position, field->index());
    switch (role) {
    case Qt::DisplayRole:
        return FieldValue::toString(field->def(), value);
    case Qt::EditRole:
        return value;
    case Qt::CheckStateRole:
        if (field->type() != FieldType::Boolean)
            return {};
        return static_cast<int>(FieldValue::toBoolean(value) ? Qt::Checked : Qt::Unchecked);
    default:
        return {};
    }
}

QVariant DataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const Field* field = fieldOfColumn(section);
    return field ? QVariant(field->fieldName()) : QVariant();
}

Qt::ItemFlags DataSource::flags(const QModelIndex& index) const
{
    const Field* field = index.isValid() ? fieldOfColumn(index.column()) : nullptr;
    if (!field)
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    if (field->type() == FieldType::Boolean)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

bool DataSource::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Field* field = index.isValid() ? fieldOfColumn(index.column()) : nullptr;
    if (!field)
        return false;
    if (role == Qt::EditRole)
        return assign(index.row(), *field, value);
    if (role == Qt::CheckStateRole && field->type() == FieldType::Boolean)
        return assign(index.row(), *field, value.toInt() == Qt::Checked);
    return false;
}

bool DataSource::moveTableTo(int row)
{
    // By identity rather than position: leaving a pending new row may drop or re-sort it and
    // so shift the row that was asked for.
    const Record* record = table_.recordAt(row);
    return record && table_.gotoBookmark(Bookmark{record->serial});
}

bool DataSource::assign(int row, Field& field, const QVariant& value)
{
    // A new row is filled in field by field and posted only when the user leaves it.
    const bool fillingNewRow = table_.state() == Table::State::Insert && table_.recNo() - 1 == row;
    bool startedEdit = false;
    try {
        if (!fillingNewRow) {
            if (!moveTableTo(row))
                return false;
            table_.edit();
            startedEdit = true;
        }
        field.setValue(value); // a typed text is read as the field's type
        if (startedEdit)
            table_.post();
        return true;
    } catch (const DatasetError& error) {
        if (startedEdit)
            table_.cancel();
        emit editFailed(error.message());
        return false;
    }
}

// ---- what the table tells -----------------------------------------------------------------
// The table reports each change after making it, so the row count Qt sees is kept apart and
// updated between the begin and end calls.

void DataSource::tableReset()
{
    QScopedValueRollback following(followingTable_, true);
    beginResetModel();
    rows_ = table_.recordCount();
    endResetModel();
}

void DataSource::rowInserted(int position)
{
    QScopedValueRollback following(followingTable_, true);
    pending_ = {PendingChange::Kind::Inserted, position, position};
    beginInsertRows(QModelIndex(), position, position);
    ++rows_;
    pending_ = {};
    endInsertRows();
}

void DataSource::rowRemoved(int position)
{
    QScopedValueRollback following(followingTable_, true);
    pending_ = {PendingChange::Kind::Removed, position, position};
    beginRemoveRows(QModelIndex(), position, position);
    --rows_;
    pending_ = {};
    endRemoveRows();
}

void DataSource::rowMoved(int from, int to)
{
    QScopedValueRollback following(followingTable_, true);
    pending_ = {PendingChange::Kind::Moved, from, to};
    // Qt names the row the moved one goes before, counted before it leaves its place.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    pending_ = {};
    endMoveRows();
}

void DataSource::rowChanged(int position)
{
    if (!columns_.empty())
        emit dataChanged(index(position, 0), index(position, columnCount() - 1));
}

void DataSource::currentChanged(int position)
{
    QScopedValueRollback following(followingTable_, true);
    emit currentRowChanged(position);
    showCurrentRowEverywhere();
}

// ---- the grids' current row ---------------------------------------------------------------

// A grid may show the data source through a proxy of its own (its column titles, say) that keeps
// the rows as they are.
bool DataSource::showsThisModel(const QAbstractItemModel* model) const
{
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model))
        model = proxy->sourceModel();
    return model == this;
}

void DataSource::bindSelection(QItemSelectionModel* selection)
{
    Q_ASSERT(selection && showsThisModel(selection->model()));
    if (selections_.contains(selection))
        return;
    selections_.append(selection);
    connect(selection, &QItemSelectionModel::currentRowChanged, this,
            [this, selection](const QModelIndex& current) { followSelection(*selection, current); });
    connect(selection, &QObject::destroyed, this, [this, selection] {
        selections_.removeOne(selection);
        ownSelections_.removeOne(selection);
    });
    showCurrentRow(*selection, table_.recNo() - 1);
}

void DataSource::keepOwnSelection(QItemSelectionModel* selection)
{
    Q_ASSERT(selections_.contains(selection));
    if (!ownSelections_.contains(selection))
        ownSelections_.append(selection);
    selection->clearSelection();
}

void DataSource::followSelection(const QItemSelectionModel& selection, const QModelIndex& current)
{
    // Selection models move their current row by themselves when rows go away; only a move
    // the user made outside a change of the table steers the table.
    if (followingTable_ || !current.isValid() || current.row() == table_.recNo() - 1)
        return;
    // The grid that moved selects its rows itself, as the user's click or key asks (a click
    // with Ctrl adds the row to those selected).
    QScopedValueRollback steering(steering_, &selection);
    try {
        moveTableTo(current.row());
    } catch (const DatasetError& error) {
        emit editFailed(error.message());
    }
    // When the table could not go there, the grids go back to where it is.
    showCurrentRowEverywhere();
}

void DataSource::showCurrentRowEverywhere()
{
    for (QItemSelectionModel* selection : std::as_const(selections_))
        showCurrentRow(*selection, table_.recNo() - 1);
}

void DataSource::showCurrentRow(QItemSelectionModel& selection, int row)
{
    QScopedValueRollback following(followingTable_, true);
    const QModelIndex current = selection.currentIndex();
    const QModelIndex target =
        row < 0 ? QModelIndex()
                : selection.model()->index(row, current.isValid() ? current.column() : 0);
    if (&selection == steering_ && current == target)
        return;
    if (selectsSeveralRows(selection) || ownSelections_.contains(&selection)) {
        if (current != target)
            selection.setCurrentIndex(target, QItemSelectionModel::NoUpdate);
        return;
    }
    if (current == target && (row < 0 || touchesRow(selection, row)))
        return;
    selection.setCurrentIndex(target, row < 0 ? QItemSelectionModel::Clear
                                              : QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
}

} // namespace kvr
