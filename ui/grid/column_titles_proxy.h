#pragma once

#include <QHash>
#include <QIdentityProxyModel>
#include <QSet>

namespace kvr {

// One grid's view of a data source: the same rows and columns under the grid's own column
// titles and with its own read-only columns, since several grids show one data source
// differently.
class ColumnTitlesProxy : public QIdentityProxyModel
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    void setColumnTitle(int column, const QString& title);
    void setColumnReadOnly(int column, bool readOnly);
    bool isColumnReadOnly(int column) const { return readOnly_.contains(column); }
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QHash<int, QString> titles_;
    QSet<int> readOnly_;
};

} // namespace kvr
