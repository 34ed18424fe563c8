/*
 * Sets up the grid DBGrid44: cells of the _Adattamento field are drawn framed in the cell font,
 * edited through a pick list of fixed steps, and opened for editing by a single click. A pick made
 * in the list is passed to DBComboBoxChange together with the page's change window.
 */
#include "adaptation_page.h"

#include "page_context.h"

#include "grid/cell_painting.h"
#include "grid/combo_cell_delegate.h"
#include "grid/drawn_cell.h"
#include "grid/grid_fields.h"
#include "kit/page_grids.h"

#include "dataset/field.h"

#include <QTableView>

namespace kvr {

namespace {

constexpr QStringView AdaptationField = u"_Adattamento";

} // namespace

AdaptationPage::AdaptationPage(const PageContext& page, QObject* parent)
    : QObject(parent), DBGrid44_(page.grid(u"DBGrid44"))
{
    ComboCellDelegate& cells = cellsOf(DBGrid44_);
    cells.setDrawHandler([this](DrawnCell& cell) { DBGrid44DrawColumnCell(cell); });
    // The lambda captures the change window by value.
    const ComboChangeWindow changeWindow = page.comboChangeWindow();
    cells.addComboColumn(AdaptationField.toString(),
                         {&AdaptationPage::DBComboBox29Items, CellComboBox::Style::PickList,
                          [changeWindow](const ComboChange& change) {
                              DBComboBoxChange(change, changeWindow);
                          }});
    connect(&DBGrid44_, &QAbstractItemView::clicked, this, &AdaptationPage::DBGrid44CellClick);
}

QStringList AdaptationPage::DBComboBox29Items()
{
    QStringList items;
    // Gives 41 items, from 200 down to -200 in steps of 10, with 0 among them.
    for (int value = 200; value >= -200; value -= 10)
        items << QString::number(value);
    return items;
}

void AdaptationPage::DBGrid44DrawColumnCell(DrawnCell& cell) const
{
    // The handler draws only the adaptation field's cells; it does nothing for any other field.
    if (cell.fieldName() == AdaptationField)
        framedCellInCellFont(cell, cell.text());
}

// The value is picked, never typed: a click on its cell opens the list over it.
void AdaptationPage::DBGrid44CellClick(const QModelIndex& index)
{
    const Field* field = fieldOfIndex(DBGrid44_, index);
    // A click on a cell with no field, or on another field, opens nothing here.
    if (field != nullptr && field->fieldName() == AdaptationField)
        DBGrid44_.edit(index);
}

} // namespace kvr
