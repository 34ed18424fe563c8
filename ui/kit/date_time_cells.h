#pragma once

#include <QStyledItemDelegate>

namespace kvr {

// Grid cells that show their date-times as the program writes them everywhere (dateTimeText),
// whatever text the data source gives them.
class DateTimeCells : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // What the cell is drawn with; public so that the text drawn can be read.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace kvr
