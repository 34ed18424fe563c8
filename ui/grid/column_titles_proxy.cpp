/*
 * Lays the grid's own column titles and read-only columns over the source model: titles answer
 * only horizontal display-role header requests, read-only columns lose the editable flag, and all
 * else passes through.
 */
#include "column_titles_proxy.h"

namespace kvr {

void ColumnTitlesProxy::setColumnTitle(int column, const QString& title)
{
    titles_.insert(column, title);
    // Makes attached headers redraw the retitled section.
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void ColumnTitlesProxy::setColumnReadOnly(int column, bool readOnly)
{
    if (readOnly)
        readOnly_.insert(column);
    else
        readOnly_.remove(column);
}

Qt::ItemFlags ColumnTitlesProxy::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QIdentityProxyModel::flags(index);
    // Clears only the editable bit; the other flags stay as the source gives them.
    return readOnly_.contains(index.column()) ? flags & ~Qt::ItemIsEditable : flags;
}

QVariant ColumnTitlesProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && titles_.contains(section))
        return titles_.value(section);
    return QIdentityProxyModel::headerData(section, orientation, role);
}

} // namespace kvr
