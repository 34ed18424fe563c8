#pragma once

#include <QHash>
#include <QIdentityProxyModel>

namespace kvr {

// One grid's view of a data source: the same rows and columns under the grid's own column
// titles, since several grids show one data source with different titles.
class ColumnTitlesProxy : public QIdentityProxyModel
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    void setColumnTitle(int column, const QString& title);
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QHash<int, QString> titles_;
};

} // namespace kvr
