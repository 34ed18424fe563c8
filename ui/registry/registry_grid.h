#pragma once

#include <QTableView>

namespace kvr {

// The registry's grid of installations. Its cell editor writes into the master table's current
// row, so the registry closes it before the table changes rows under it.
class RegistryGrid : public QTableView
{
    Q_OBJECT

public:
    using QTableView::QTableView;

    // Writes what the open cell editor holds, if any, and closes it.
    void finishEditing();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
};

} // namespace kvr
