#include "registry_grid.h"

namespace kvr {

void RegistryGrid::finishEditing()
{
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool RegistryGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // A click on the selected cell opens its editor only once no double click can follow; by
    // then OK may have hidden the registry, and an editor nobody sees would stay open.
    if (!isVisible())
        return false;
    return QTableView::edit(index, trigger, event);
}

} // namespace kvr
