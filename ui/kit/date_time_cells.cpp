/*
 * Replaces a cell's styled text with dateTimeText when its edit-role value is a date-time; any
 * other value keeps the default text.
 */
#include "date_time_cells.h"

#include "date_time_text.h"

#include <QDateTime>

namespace kvr {

void DateTimeCells::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant value = index.data(Qt::EditRole);
    // Reading the edit role gives the raw QDateTime, not the source's display string.
    if (value.typeId() == QMetaType::QDateTime)
        option->text = dateTimeText(value.toDateTime());
}

} // namespace kvr
