#pragma once

#include "grid/combo_cell_delegate.h"
#include "grid/drawn_cell.h"
#include "kit/page_grids.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <functional>

namespace kvr::test {

// A grid cell painted on a picture of its own by the grid's cells, with `handler` as their draw
// handler for this one painting; `pageHandler` is the page's, put back afterwards.
inline QImage paintedCell(QTableView& view, const QModelIndex& index,
                          const std::function<void(DrawnCell&)>& handler,
                          const std::function<void(DrawnCell&)>& pageHandler)
{
    ComboCellDelegate& cells = cellsOf(view);
    cells.setDrawHandler(handler);
    QImage image(QSize(90, 20), QImage::Format_ARGB32);
    image.fill(Qt::blue);
    {
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.rect = image.rect();
        cells.paint(&painter, option, index);
    }
    cells.setDrawHandler(pageHandler);
    return image;
}

} // namespace kvr::test
