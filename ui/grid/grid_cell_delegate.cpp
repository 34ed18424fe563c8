/*
 * Draws, measures and edits the cells of one QTableView, which owns the delegate as its parent.
 * Painting and measuring follow the same route: initStyleOption applies ColoraGriglia,
 * DrawnCell::at wraps the cell, and the page's draw handler may paint it or change the option.
 * Only a cell the handler leaves undrawn falls back to the style, or to a check box for a Boolean
 * column. Text columns get a QLineEdit bound to the field's mask or size. Clicks on registered
 * toggle columns go through toggle, which reports dataset errors through editFailed.
 */
#include "grid_cell_delegate.h"

#include "apply_to_selection.h"
#include "cell_painting.h"
#include "column_measures.h"
#include "drawn_cell.h"
#include "grid_fields.h"
#include "grid_selection.h"
#include "mouse_over_tracker.h"

#include "fields/edit_mask.h"

#include "dataset/dataset_error.h"
#include "dataset/field.h"
#include "dataset/table.h"
#include "texts/locale_separators.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

namespace kvr {

namespace {

void setColours(QStyleOptionViewItem& option, const QColor& background, const QColor& text)
{
    option.backgroundBrush = background;
    option.palette.setColor(QPalette::Text, text);
}

// The text fields a cell's line editor holds to their mask or size.
bool isTextField(const Field* field)
{
    return field != nullptr && field->type() == FieldType::String;
}

EditMask editMaskOf(const Field& field)
{
    return EditMask(field.def().editMask, GetTimeSeparator(), GetDateSeparator());
}

} // namespace

// A null tracker turns the row-under-mouse highlight off, both in painting and in measuring.
GridCellDelegate::GridCellDelegate(QTableView& grid, const MouseOverTracker* highlightRowUnderMouse)
    : QStyledItemDelegate(&grid), grid_(grid), rowUnderMouse_(highlightRowUnderMouse)
{}

void GridCellDelegate::setDrawHandler(DrawHandler handler)
{
    drawHandler_ = std::move(handler);
    // The stored column measures came from the old handler's drawing, so they are dropped and the
    // columns measured again.
    ColumnMeasures::of(grid_).forget();
}

void GridCellDelegate::addToggleColumn(const QString& fieldName, const QString& guardField)
{
    // Registering a field a second time replaces its guard; an empty guard means the toggle is
    // unguarded.
    toggleGuards_.insert(fieldName, guardField);
}

bool GridCellDelegate::isBooleanColumn(const QModelIndex& index) const
{
    const Field* field = fieldOfIndex(grid_, index);
    return field != nullptr && field->type() == FieldType::Boolean;
}

bool GridCellDelegate::isUserSelectedRow(const QModelIndex& index) const
{
    // In single or no selection the selected row is just the current one, so it gets the base
    // colouring rather than the style's own look.
    const QAbstractItemView::SelectionMode mode = grid_.selectionMode();
    const bool multiSelection =
        mode != QAbstractItemView::SingleSelection && mode != QAbstractItemView::NoSelection;
    return multiSelection && grid_.selectionModel()->isRowSelected(index.row());
}

bool GridCellDelegate::isCurrentCell(const QModelIndex& index) const
{
    // With whole-row selection every cell of the current row counts; with current (3,1), cell
    // (3,4) is current too.
    const QModelIndex current = grid_.currentIndex();
    return current.isValid() && index.row() == current.row() &&
           (index.column() == current.column() ||
            grid_.selectionBehavior() == QAbstractItemView::SelectRows);
}

void GridCellDelegate::ColoraGriglia(QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A user-selected row keeps the state and colours the style gave it.
    if (isUserSelectedRow(index))
        return;
    // Clears the style's selection so that only the current cell, set again below, uses the
    // selection colours.
    option.state &= ~QStyle::State_Selected;
    const bool readOnly = isModelColumnReadOnly(grid_, index.column());
    const bool current = isCurrentCell(index);
    if (readOnly)
        setColours(option, grid_.palette().color(QPalette::Inactive, QPalette::Window), Qt::black);
    else if (current)
        option.state |= QStyle::State_Selected; // the grid's own selection colours
    else
        setColours(option, Qt::white, Qt::black);
    // The current cell keeps its colours even when its row is under the mouse.
    if (current || rowUnderMouse_ == nullptr || !rowUnderMouse_->isUnderMouse(grid_, index.row()))
        return;
    setColours(option, QColor(192, 192, 192), QColor(0, 0, 128));
    option.font.setBold(!readOnly);
}

void GridCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Without this the style would draw its own check mark and the value's text; paint draws a
    // check box instead.
    if (isBooleanColumn(index)) {
        option->features &= ~QStyleOptionViewItem::HasCheckIndicator;
        option->text.clear();
    }
    ColoraGriglia(*option, index);
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    // The option is copied because paint receives it const, while the colouring and the draw
    // handler both change it.
    QStyleOptionViewItem cellOption = option;
    initStyleOption(&cellOption, index);
    DrawnCell cell = DrawnCell::at(*painter, cellOption, grid_, index);
    if (drawHandler_)
        drawHandler_(cell);
    if (cell.drawn)
        return;
    if (isBooleanColumn(index)) {
        fillCell(cell);
        checkBoxCell(cell, true);
        return;
    }
    const QWidget* widget = cellOption.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cellOption, painter, widget);
}

void GridCellDelegate::addShownTexts(const QModelIndex& index, ShownTexts& texts) const
{
    QStyleOptionViewItem option;
    // Builds the option from the grid alone, at the cell's present size, the way the view would
    // pass it to paint.
    option.initFrom(&grid_);
    option.widget = &grid_;
    option.font = grid_.font();
    option.rect = QRect(0, 0, grid_.columnWidth(index.column()), grid_.rowHeight(index.row()));
    initStyleOption(&option, index);
    // Any row may come under the mouse, and be drawn in bold where the column can be edited.
    if (rowUnderMouse_ != nullptr && !isModelColumnReadOnly(grid_, index.column()))
        option.font.setBold(true);
    DrawnCell cell = DrawnCell::at(texts.scratchPainter(), option, grid_, index);
    // Lets the handler tell measuring from painting; the scratch painter draws nowhere.
    cell.measuring = &texts;
    if (drawHandler_)
        drawHandler_(cell);
    // Boolean cells show no text, so only an undrawn non-Boolean cell adds the styled option's
    // text.
    if (!cell.drawn && !isBooleanColumn(index))
        texts.addStyled(option);
}

bool GridCellDelegate::mayEdit(const QModelIndex& index) const
{
    // A Boolean column never opens an editor; the page's check runs only when one was set.
    return !isBooleanColumn(index) && (!editableWhen_ || editableWhen_(index));
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    if (!mayEdit(index))
        return nullptr;
    const Field* field = fieldOfIndex(grid_, index);
    // Non-text fields, or cells without a field, get Qt's default editor.
    if (!isTextField(field))
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // A mask sets the line's input mask; otherwise the field's size caps the length.
    if (field->def().editMask.isEmpty())
        editor->setMaxLength(field->def().size);
    else
        editor->setInputMask(editMaskOf(*field).inputMask());
    return editor;
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    // An editor this delegate did not make, or a non-text column, is left to the base class.
    if (line == nullptr || !isTextField(fieldOfIndex(grid_, index))) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    line->setText(index.data(Qt::DisplayRole).toString());
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    const Field* field = fieldOfIndex(grid_, index);
    if (line == nullptr || !isTextField(field)) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Under a mask the shown text keeps one character per position, blanks included.
    const QString typed = field->def().editMask.isEmpty()
                              ? line->text()
                              : editMaskOf(*field).storedText(line->displayText());
    // Writes only a changed text, so leaving a cell untouched never sets the model.
    if (typed != index.data(Qt::DisplayRole).toString())
        model->setData(index, typed, Qt::EditRole);
}

bool GridCellDelegate::eventFilter(QObject* watched, QEvent* event)
{
    // A mask's required positions left blank are dropped when the text is stored, as in the
    // field controls; Qt would rather keep the editor open on Enter and lose the text on Tab or
    // when the focus leaves.
    auto* line = qobject_cast<QLineEdit*>(watched);
    // Lines without a mask, or whose text already satisfies it, need nothing beyond the base
    // filter.
    if (line == nullptr || line->inputMask().isEmpty() || line->hasAcceptableInput())
        return QStyledItemDelegate::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Commits the incomplete text and closes the editor itself, consuming Enter.
            emit commitData(line);
            emit closeEditor(line, SubmitModelCache);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Commits first and then lets the base filter move on to the next cell.
            emit commitData(line);
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::FocusOut &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        emit commitData(line);
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

bool GridCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!isBooleanColumn(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const Field* field = fieldOfIndex(grid_, index);
    // isBooleanColumn having held, the field is not null here; only a left-button release inside
    // the cell toggles.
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
    // The row is made current in the field's table before the toggle, which then works on that
    // table's current row.
    Table& table = field->dataSet();
    try {
        // When the row cannot be reached, the click is dropped silently.
        if (!goToRow(table, index.row()))
            return;
        const QString& guardName = toggleGuards_.value(fieldName);
        // A named guard is looked up in the same table; failures there, like refused values,
        // surface through editFailed.
        Field* guard = guardName.isEmpty() ? nullptr : &table.fieldByName(guardName);
        ToggleBooleanCell(*field, grid_, guard);
    } catch (const DatasetError& error) {
        emit editFailed(error.message());
    }
}

} // namespace kvr
