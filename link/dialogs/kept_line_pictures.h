#pragma once

#include <QStyledItemDelegate>

namespace kvr {

// Draws a list's lines as the style draws them, keeping each line's picture while its text, look
// and size stay the same. A progress list scrolls all its lines at every new one, and the style
// lays every text out again each time it draws it; the pictures are drawn again instead.
class KeptLinePictures : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace kvr
