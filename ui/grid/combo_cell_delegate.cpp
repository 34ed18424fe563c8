#include "combo_cell_delegate.h"

#include "find_combo_item.h"
#include "fit_drop_down_width.h"
#include "grid_fields.h"
#include "grid_selection.h"

#include "dataset/data_source.h"
#include "dataset/dataset_error.h"
#include "dataset/field.h"
#include "dataset/table.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

namespace kvr {

namespace {

// Set on an editor once its value has been taken, so that the other ways of taking it (the
// grid committing it as it closes, a matching text found on Enter) find nothing left to do.
constexpr char kSettled[] = "kvrSettled";

QString fieldNameOf(const QTableView& grid, const QModelIndex& index)
{
    const Field* field = fieldOfIndex(grid, index);
    return field == nullptr ? QString() : field->fieldName();
}

// The list row holding the key, read by position without moving the list table.
int listRowOfKey(const Table& list, int keyField, const QVariant& key)
{
    for (int row = 0; row < list.recordCount(); ++row)
        if (list.valueAt(row, keyField).toString() == key.toString())
            return row;
    return -1;
}

} // namespace

ComboCellDelegate::ComboCellDelegate(QTableView& grid,
                                     const MouseOverTracker* highlightRowUnderMouse)
    : GridCellDelegate(grid, highlightRowUnderMouse)
{}

void ComboCellDelegate::addComboColumn(const QString& fieldName, ComboColumn column)
{
    combos_.insert(fieldName, std::move(column));
}

void ComboCellDelegate::addLookupColumn(const QString& fieldName, LookupColumn column)
{
    lookups_.insert(fieldName, std::move(column));
}

QWidget* ComboCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    // Editors are wired to this delegate, which Qt hands out as const here.
    auto* self = const_cast<ComboCellDelegate*>(this);
    if (!mayEdit(index))
        return nullptr;
    const QString fieldName = fieldNameOf(grid(), index);
    if (const auto combo = combos_.constFind(fieldName); combo != combos_.constEnd())
        return self->createComboEditor(parent, index, *combo);
    if (const auto lookup = lookups_.constFind(fieldName); lookup != lookups_.constEnd())
        return self->createLookupEditor(parent, index, *lookup);
    return GridCellDelegate::createEditor(parent, option, index);
}

QWidget* ComboCellDelegate::createComboEditor(QWidget* parent, const QModelIndex& index,
                                              const ComboColumn& column)
{
    auto* editor = new CellComboBox(
        column.style, [](QComboBox& combo) { FitDropDownWidth(combo); }, parent);
    if (column.items)
        editor->addItems(column.items());
    const QPersistentModelIndex cell(index);
    connect(editor, &QComboBox::activated, this,
            [this, editor, cell](int item) { pickItem(*editor, cell, item); });
    if (editor->isTyped()) {
        // Enter in the open list goes straight to the text: the grid does not see it, so the
        // combo is committed here as the grid commits it for an Enter on the combo.
        connect(editor->lineEdit(), &QLineEdit::returnPressed, this, [this, editor] {
            if (editor->enterReachedCombo())
                return;
            emit commitData(editor);
            emit closeEditor(editor);
        });
    }
    return editor;
}

QWidget* ComboCellDelegate::createLookupEditor(QWidget* parent, const QModelIndex& index,
                                               const LookupColumn& column)
{
    const Table& list = column.list->table();
    const QString listField = column.listField;
    CellComboBox::DropDownFit fit = column.fitDropDown;
    if (!fit)
        fit = [&list, listField](QComboBox& combo) { FitDropDownWidth(combo, list, listField); };
    auto* editor = new CellComboBox(CellComboBox::Style::LookupList, std::move(fit), parent);
    const int field = list.def().fieldIndex(listField);
    for (int row = 0; row < list.recordCount(); ++row)
        editor->addItem(list.valueAt(row, field).toString());
    const QPersistentModelIndex cell(index);
    connect(editor, &QComboBox::activated, this,
            [this, editor, cell](int row) { pickListRow(*editor, cell, row); });
    return editor;
}

void ComboCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<CellComboBox*>(editor);
    const Field* field = fieldOfIndex(grid(), index);
    if (combo == nullptr || field == nullptr) {
        GridCellDelegate::setEditorData(editor, index);
        return;
    }
    const QVariant value = index.data(Qt::EditRole);
    if (const auto lookup = lookups_.constFind(field->fieldName()); lookup != lookups_.constEnd()) {
        const Table& list = lookup->list->table();
        combo->setCurrentIndex(listRowOfKey(list, list.def().fieldIndex(lookup->keyField), value));
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    combo->setCurrentIndex(combo->findText(text));
    if (combo->isTyped())
        combo->setEditText(text);
}

void ComboCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const
{
    auto* combo = qobject_cast<CellComboBox*>(editor);
    if (combo == nullptr) {
        GridCellDelegate::setModelData(editor, model, index);
        return;
    }
    // The grid commits a combo on Enter and when it loses the focus: a typed text is taken
    // then; a pick list has stored its value when it was picked.
    if (combo->isTyped())
        const_cast<ComboCellDelegate*>(this)->takeTypedText(*combo, QPersistentModelIndex(index));
}

bool ComboCellDelegate::settle(CellComboBox& editor)
{
    if (editor.property(kSettled).toBool())
        return false;
    editor.setProperty(kSettled, true);
    return true;
}

// The rules a value sets off move the table's current row, and with it the grid's current
// cell, which makes the grid commit and close an editor it still holds. So a value is applied
// only once the grid is done with its editor: after the commit that took it, or after the
// editor it was picked in has been closed.
void ComboCellDelegate::takeTypedText(CellComboBox& editor, const QPersistentModelIndex& index)
{
    if (editor.count() == 0 || !settle(editor))
        return;
    // Taking the text ends the choice: the list the user typed over closes with the combo.
    const int item = FindComboItem(editor, editor.currentText());
    QTimer::singleShot(0, this, [this, index, text = editor.itemText(item), item] {
        applyItem(index, text, item, false);
    });
}

void ComboCellDelegate::pickItem(CellComboBox& editor, const QPersistentModelIndex& index, int item)
{
    // A typed text matching an item is also reported as a pick when Enter is pressed; the
    // grid's commit of that Enter takes it.
    if ((editor.isTyped() && editor.enterReachedCombo()) || !settle(editor))
        return;
    const bool listOpen = editor.view()->isVisible();
    emit closeEditor(&editor);
    QTimer::singleShot(0, this, [this, index, text = editor.itemText(item), item, listOpen] {
        applyItem(index, text, item, listOpen);
    });
}

void ComboCellDelegate::pickListRow(CellComboBox& editor, const QPersistentModelIndex& index,
                                    int row)
{
    if (!settle(editor))
        return;
    emit closeEditor(&editor);
    QTimer::singleShot(0, this, [this, index, row] { applyListRow(index, row); });
}

void ComboCellDelegate::applyItem(const QPersistentModelIndex& index, const QString& text, int item,
                                  bool listOpen)
{
    const ComboColumn column = combos_.value(fieldNameOf(grid(), index));
    store(index, [&](Field& field) {
        field.setAsString(text);
        if (column.onChange)
            column.onChange(ComboChange{field, item, listOpen});
    });
}

void ComboCellDelegate::applyListRow(const QPersistentModelIndex& index, int row)
{
    const LookupColumn column = lookups_.value(fieldNameOf(grid(), index));
    Table& list = column.list->table();
    store(index, [&](Field& field) {
        // The list's current row is the chosen one, for the rules that read it.
        list.setRecNo(row + 1);
        field.setValue(list.valueAt(row, list.def().fieldIndex(column.keyField)));
        if (column.onCloseUp)
            column.onCloseUp(field);
    });
}

// Runs `change` in an edit of the cell's row and posts what it leaves pending; a refused value
// is dropped and reported. A user who has moved to another row meanwhile stays there.
void ComboCellDelegate::store(const QPersistentModelIndex& index,
                              const std::function<void(Field&)>& change)
{
    Field* field = index.isValid() ? fieldOfIndex(grid(), index) : nullptr;
    if (field == nullptr)
        return;
    Table& table = field->dataSet();
    const Bookmark whereUserIs = table.bookmark();
    try {
        if (!goToRow(table, index.row()))
            return;
        const Bookmark edited = table.bookmark();
        table.edit();
        change(*field);
        table.post();
        if (whereUserIs != edited && table.bookmarkValid(whereUserIs))
            table.gotoBookmark(whereUserIs);
    } catch (const DatasetError& error) {
        dropRefusedEdit(table);
        emit editFailed(error.message());
    }
}

} // namespace kvr
