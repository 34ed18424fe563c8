#pragma once

#include "inputs_picture.h"

#include <QObject>

class QComboBox;
class QGroupBox;
class QModelIndex;
class QTableView;

namespace kvr {

struct DrawnCell;
class Field;
struct PageContext;
class Table;

// The INGRESSI page: the inputs' messages (DBGrid10), functions and types with the connection
// picture (DBGrid15), call types (DBGrid11) and partials with the linked user (DBGrid26), and
// the expansion switch of an input's popup menu. Every edit is posted at once.
class InputsPage : public QObject
{
    Q_OBJECT

public:
    // The page lives as long as `context` and the window's components; `parent` owns it.
    InputsPage(const PageContext& context, QObject* parent);

    // The cells of the four grids.
    void DBGridIngressiDrawColumnCell(DrawnCell& cell);
    // A click on a cell opens the column's in-place editor; check boxes toggle on their own.
    void DBGridIngressiCellClick(QTableView& grid, const QModelIndex& index);
    void DBLookupComboBox6DropDown(QComboBox& lookup);
    void DBLookupComboBox6CloseUp(Field& dataField);
    void PopupMenu2Popup();
    void Action9Execute();
    void Action10Execute();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindEditors();
    void bindCheckBoxes();
    void bindPopupMenu();
    void drawInputCell(DrawnCell& cell, const QString& gridName);
    void drawPartial(DrawnCell& cell);
    // The picture and the popup menu follow the current input.
    void followCurrentInput();
    void switchExpansionOfCurrentInput(bool enable);
    int panelType() const;

    const PageContext& context_;
    Table& inputs_;
    Table& expansions_;
    Table& vocabulary_;
    QGroupBox& pictureFrame_;
    InputPicture picture_;
};

} // namespace kvr
