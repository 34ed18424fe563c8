#pragma once

#include "cell_combo_box.h"
#include "combo_change.h"
#include "grid_cell_delegate.h"

#include <QHash>
#include <QPersistentModelIndex>
#include <QStringList>

#include <functional>

namespace kvr {

class DataSource;
class Field;

// Edits chosen columns of a grid with an in-place combo over the cell, and draws every cell as
// GridCellDelegate does. A value chosen in a combo is stored in the row's field, handed to the
// column's change rule (DBComboBoxChange, say) and posted; the combo then closes.
//
// A combo column offers a list of texts: a pick list, or a typed combo whose text is taken on
// Enter or when the combo loses the focus and is resolved with FindComboItem. A lookup column
// offers the rows of another table and stores the chosen row's key, making that row current in
// its table.
class ComboCellDelegate : public GridCellDelegate
{
    Q_OBJECT

public:
    struct ComboColumn
    {
        std::function<QStringList()> items; // asked each time the combo opens over a cell
        CellComboBox::Style style = CellComboBox::Style::PickList; // or TypedText
        std::function<void(const ComboChange&)> onChange;
    };

    struct LookupColumn
    {
        DataSource* list = nullptr;
        QString keyField;
        QString listField;
        std::function<void(Field& dataField)> onCloseUp; // after the chosen key is stored
        // Sizes the list as it opens; none fits it to the list's widest text.
        CellComboBox::DropDownFit fitDropDown;
    };

    explicit ComboCellDelegate(QTableView& grid,
                               const MouseOverTracker* highlightRowUnderMouse = nullptr);

    void addComboColumn(const QString& fieldName, ComboColumn column);
    void addLookupColumn(const QString& fieldName, LookupColumn column);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    QWidget* createComboEditor(QWidget* parent, const QModelIndex& index,
                               const ComboColumn& column);
    QWidget* createLookupEditor(QWidget* parent, const QModelIndex& index,
                                const LookupColumn& column);
    bool settle(CellComboBox& editor);
    void takeTypedText(CellComboBox& editor, const QPersistentModelIndex& index);
    void pickItem(CellComboBox& editor, const QPersistentModelIndex& index, int item);
    void pickListRow(CellComboBox& editor, const QPersistentModelIndex& index, int row);
    void applyItem(const QPersistentModelIndex& index, const QString& text, int item,
                   bool listOpen);
    void applyListRow(const QPersistentModelIndex& index, int row);
    void store(const QPersistentModelIndex& index, const std::function<void(Field&)>& change);

    QHash<QString, ComboColumn> combos_;
    QHash<QString, LookupColumn> lookups_;
};

} // namespace kvr
