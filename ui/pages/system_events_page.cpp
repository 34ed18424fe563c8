/*
 * Sets up the system events grid. The eight phone columns `_Tel1` to `_Tel8` are pick-list combos
 * filled from DBComboBox38's items. They are the only editable cells, and a click opens them. Each
 * phone column is widened to hold the widest call type in bold before the grid is fitted. Data
 * columns are painted framed, except a voice call on an event past LastVoiceEvent, which is
 * painted bold, struck out and red.
 */
#include "system_events_page.h"

#include "page_context.h"

#include "grid/cell_painting.h"
#include "grid/combo_cell_delegate.h"
#include "grid/drawn_cell.h"
#include "grid/fit_grid_columns.h"
#include "grid/grid_fields.h"
#include "kit/page_grids.h"

#include "datamodule/data_module.h"
#include "dataset/field.h"
#include "texts/main_window_texts.h"
#include "texts/shared_texts.h"

#include <QFontMetrics>
#include <QTableView>

#include <algorithm>

namespace kvr {

namespace {

// One for each phone column, `_Tel1` to `_Tel8`.
constexpr int PhoneCount = 8;

bool isPhoneField(QStringView field)
{
    // Example: "_Tel3" matches when phone is 3; "_Tel9" and "_Tel" match none.
    for (int phone = 1; phone <= PhoneCount; ++phone)
        if (field == QStringLiteral("_Tel%1").arg(phone))
            return true;
    return false;
}

// "Voce" and "Voce + SMS".
bool isVoiceCall(const QString& callType)
{
    const QStringList& callTypes = CallTypeNames();
    // Positions 2 and 3 of CallTypeNames, so that list must hold at least four names.
    return callType == callTypes.at(2) || callType == callTypes.at(3);
}

} // namespace

SystemEventsPage::SystemEventsPage(const PageContext& page, QObject* parent)
    : QObject(parent), DBGrid32_(page.grid(u"DBGrid32"))
{
    ComboCellDelegate& cells = cellsOf(DBGrid32_);
    cells.setDrawHandler([this](DrawnCell& cell) { DBGrid32DrawColumnCell(cell); });
    // Only phone cells accept an editor.
    cells.setEditableWhen([this](const QModelIndex& index) {
        return isPhoneField(fieldNameOfIndex(DBGrid32_, index));
    });
    const ComboChangeWindow changeWindow = page.comboChangeWindow();
    for (int phone = 1; phone <= PhoneCount; ++phone)
        cells.addComboColumn(
            QStringLiteral("_Tel%1").arg(phone),
            {[] { return mainWindowTexts().editorItems.value(QStringLiteral("DBComboBox38")); },
             CellComboBox::Style::PickList,
             [changeWindow](const ComboChange& change) {
                 DBComboBoxChange(change, changeWindow);
             }});
    connect(&DBGrid32_, &QAbstractItemView::clicked, this, &SystemEventsPage::DBGrid32CellClick);
    // The widths are set once, from the call type names and the grid's font at construction.
    holdCallTypes(page.dm.CDSet_Eventi_Sistema);
}

// Every call type shows whole in a phone column, in the bold of its framed cell, whichever the
// column holds when the grid is fitted.
void SystemEventsPage::holdCallTypes(Table& events)
{
    QFont bold = DBGrid32_.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = 0;
    for (const QString& callType : CallTypeNames())
        widest = std::max(widest, metrics.horizontalAdvance(callType));
    // The text offset is added on both sides; for example, an offset of 4 and a widest name of 60
    // give 68.
    const int width = 2 * CellTextOffset.x() + widest;
    for (int phone = 1; phone <= PhoneCount; ++phone) {
        Field& field = events.fieldByName(QStringLiteral("_Tel%1").arg(phone));
        // A tag already larger is kept, so a column is only ever widened.
        field.setTag(std::max(field.tag(), width));
    }
    // Fitted after every phone field's tag is set.
    FitGridColumns(DBGrid32_);
}

void SystemEventsPage::DBGrid32DrawColumnCell(DrawnCell& cell) const
{
    // The first two data columns keep the default painting.
    if (cell.dataCol < 2)
        return;
    const QString text = cell.text();
    // recordNumber counts from 1: "Voce" in `_Tel2` on event 19 is struck out, while on event 18
    // it is framed.
    if (cell.recordNumber <= LastVoiceEvent || !isPhoneField(cell.fieldName()) ||
        !isVoiceCall(text)) {
        framedCell(cell, text);
        return;
    }
    cell.option.font.setBold(true);
    cell.option.font.setStrikeOut(true);
    cell.option.palette.setColor(QPalette::Text, QColor(255, 0, 0));
    // The cell is filled before the text is written over it.
    fillCell(cell);
    textAt(cell, text);
}

void SystemEventsPage::DBGrid32CellClick(const QModelIndex& index)
{
    if (isPhoneField(fieldNameOfIndex(DBGrid32_, index)))
        DBGrid32_.edit(index);
}

} // namespace kvr
