#pragma once

#include "shown_texts.h"

#include <QHash>
#include <QStyledItemDelegate>

#include <functional>

class QTableView;

namespace kvr {

class MouseOverTracker;
struct DrawnCell;

// The base colouring of every grid cell: rows the user has selected keep the grid's own look;
// otherwise a read-only column has a grey background, the current cell of an editable column
// the selection colours, any other cell a white background, all with black text. Given a
// tracker, the row under the mouse is drawn silver with navy text, bold in editable columns.
// Only the cell being drawn is coloured: no window's font or palette is touched.
//
// A page paints its own cells through a draw handler, after the base colouring; a Boolean cell
// the handler leaves alone is drawn as an active check box, never as a text.
//
// A Boolean column is never typed into: it gets no editor and no check mark of the grid's own.
// Columns named with addToggleColumn invert their field on a click instead. A text column's
// editor obeys its field: its edit mask, or else its size. A page may allow editing cell by cell
// (setEditableWhen). What the field refuses is told by the data source and not stored.
//
// The texts a cell shows are measured as it is drawn, through the draw handler, so that a column
// is fitted to what the page shows in it rather than to the model's text.
class GridCellDelegate : public QStyledItemDelegate, public ShownCellTexts
{
    Q_OBJECT

public:
    explicit GridCellDelegate(QTableView& grid,
                              const MouseOverTracker* highlightRowUnderMouse = nullptr);

    using DrawHandler = std::function<void(DrawnCell& cell)>;
    using EditableCheck = std::function<bool(const QModelIndex& index)>;

    QTableView& grid() const { return grid_; }

    // The cells show what the handler draws from then on: columns measured before are measured
    // again.
    void setDrawHandler(DrawHandler handler);
    // Asked before an editor is opened over a cell of a column that can be edited.
    void setEditableWhen(EditableCheck check) { editableWhen_ = std::move(check); }

    // A click on the field's cell toggles it and copies it to the selection (ToggleBooleanCell),
    // guarded by `guardField` on each row when one is named.
    void addToggleColumn(const QString& fieldName, const QString& guardField = QString());

    // The colours, font and state the cell is drawn with.
    void ColoraGriglia(QStyleOptionViewItem& option, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    void addShownTexts(const QModelIndex& index, ShownTexts& texts) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    // A value the table refused, with the message for the user.
    void editFailed(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool mayEdit(const QModelIndex& index) const;

private:
    bool isBooleanColumn(const QModelIndex& index) const;
    bool isCurrentCell(const QModelIndex& index) const;
    bool isUserSelectedRow(const QModelIndex& index) const;
    void toggle(const QModelIndex& index, const QString& fieldName);

    QTableView& grid_;
    const MouseOverTracker* rowUnderMouse_;
    QHash<QString, QString> toggleGuards_; // field name -> guard field name, empty for none
    DrawHandler drawHandler_;
    EditableCheck editableWhen_;
};

} // namespace kvr
