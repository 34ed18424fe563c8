#include "grid_cell_delegate.h"

#include "apply_to_selection.h"
#include "grid_fields.h"
#include "grid_selection.h"
#include "mouse_over_tracker.h"

#include "dataset/dataset_error.h"
#include "dataset/field.h"
#include "dataset/table.h"

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QTableView>

namespace kvr {

namespace {

void setColours(QStyleOptionViewItem& option, const QColor& background, const QColor& text)
{
    option.backgroundBrush = background;
    option.palette.setColor(QPalette::Text, text);
}

} // namespace

GridCellDelegate::GridCellDelegate(QTableView& grid, const MouseOverTracker* highlightRowUnderMouse)
    : QStyledItemDelegate(&grid), grid_(grid), rowUnderMouse_(highlightRowUnderMouse)
{}

void GridCellDelegate::addToggleColumn(const QString& fieldName, const QString& guardField)
{
    toggleGuards_.insert(fieldName, guardField);
}

bool GridCellDelegate::isBooleanColumn(const QModelIndex& index) const
{
    const Field* field = fieldOfIndex(grid_, index);
    return field != nullptr && field->type() == FieldType::Boolean;
}

bool GridCellDelegate::isUserSelectedRow(const QModelIndex& index) const
{
    const QAbstractItemView::SelectionMode mode = grid_.selectionMode();
    const bool multiSelection =
        mode != QAbstractItemView::SingleSelection && mode != QAbstractItemView::NoSelection;
    return multiSelection && grid_.selectionModel()->isRowSelected(index.row());
}

bool GridCellDelegate::isCurrentCell(const QModelIndex& index) const
{
    const QModelIndex current = grid_.currentIndex();
    return current.isValid() && index.row() == current.row() &&
           (index.column() == current.column() ||
            grid_.selectionBehavior() == QAbstractItemView::SelectRows);
}

void GridCellDelegate::ColoraGriglia(QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (isUserSelectedRow(index))
        return;
    option.state &= ~QStyle::State_Selected;
    const bool readOnly = isModelColumnReadOnly(grid_, index.column());
    const bool current = isCurrentCell(index);
    if (readOnly)
        setColours(option, grid_.palette().color(QPalette::Inactive, QPalette::Window), Qt::black);
    else if (current)
        option.state |= QStyle::State_Selected; // the grid's own selection colours
    else
        setColours(option, Qt::white, Qt::black);
    if (current || rowUnderMouse_ == nullptr || !rowUnderMouse_->isUnderMouse(grid_, index.row()))
        return;
    setColours(option, QColor(192, 192, 192), QColor(0, 0, 128));
    option.font.setBold(!readOnly);
}

void GridCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // A Boolean cell shows its value as text until a page draws its own check box.
    if (isBooleanColumn(index))
        option->features &= ~QStyleOptionViewItem::HasCheckIndicator;
    ColoraGriglia(*option, index);
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    if (isBooleanColumn(index))
        return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
}

bool GridCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!isBooleanColumn(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const Field* field = fieldOfIndex(grid_, index);
    if (event->type() == QEvent::MouseButtonRelease && toggleGuards_.contains(field->fieldName())) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton && option.rect.contains(click->position().toPoint()))
            toggle(index, field->fieldName());
    }
    // Never the grid's own check-box handling; the click still reaches the grid's handlers.
    return false;
}

void GridCellDelegate::toggle(const QModelIndex& index, const QString& fieldName)
{
    Field* field = fieldOfIndex(grid_, index);
    Table& table = field->dataSet();
    try {
        if (!goToRow(table, index.row()))
            return;
        const QString& guardName = toggleGuards_.value(fieldName);
        Field* guard = guardName.isEmpty() ? nullptr : &table.fieldByName(guardName);
        ToggleBooleanCell(*field, grid_, guard);
    } catch (const DatasetError& error) {
        emit editFailed(error.message());
    }
}

} // namespace kvr
