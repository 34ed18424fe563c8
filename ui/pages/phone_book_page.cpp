/*
 * Sets up the phone book grid and keeps the system events grid's phone column titles in step with
 * it. The number cell is painted framed and the four option columns as check boxes. Only the
 * number and name cells accept an editor, and a click on an option cell inverts that row's flag.
 * The titles of the events grid's phone columns are rewritten from the phone names once at
 * construction and again after every reset, data change, insertion or removal in the phones' data
 * source, whether or not either grid is shown.
 */
#include "phone_book_page.h"

#include "clicked_row.h"
#include "page_context.h"

#include "grid/cell_painting.h"
#include "grid/combo_cell_delegate.h"
#include "grid/drawn_cell.h"
#include "grid/grid_columns.h"
#include "grid/grid_fields.h"
#include "kit/page_grids.h"

#include "datamodule/data_module.h"
#include "dataset/data_source.h"

#include <QTableView>

namespace kvr {

namespace {

// The option columns, painted as check boxes and switched by a click; a click on any other column
// changes nothing.
const QStringList PhoneOptionFields{QStringLiteral("_ConfermaRisposta"),
                               QStringLiteral("_AccessoDiretto"),
                               QStringLiteral("_ResetAutomatico"), QStringLiteral("_TelProg")};

// Highest phone number that has a `_Tel` column in the events grid.
constexpr int PhoneBookSize = 8;

} // namespace

PhoneBookPage::PhoneBookPage(const PageContext& page, QObject* parent)
    : QObject(parent),
      dm_(page.dm),
      DBGrid3_(page.grid(u"DBGrid3")),
      DBGrid32_(page.grid(u"DBGrid32")),
      showError_(page.showError)
{
    ComboCellDelegate& cells = cellsOf(DBGrid3_);
    cells.setDrawHandler([this](DrawnCell& cell) { DBGrid3DrawColumnCell(cell); });
    // A cell whose field cannot be found is never editable.
    cells.setEditableWhen([this](const QModelIndex& index) {
        const Field* field = fieldOfIndex(DBGrid3_, index);
        return field != nullptr && (field->fieldName() == u"_Tel" || field->fieldName() == u"_Nome");
    });
    connect(&DBGrid3_, &QAbstractItemView::clicked, this, &PhoneBookPage::DBGrid3CellClick);

    DataSource& phones = page.dm.dataSource(u"DataSource_Phone");
    connect(&phones, &QAbstractItemModel::modelReset, this,
            &PhoneBookPage::titleEventPhoneColumns);
    connect(&phones, &QAbstractItemModel::dataChanged, this,
            &PhoneBookPage::titleEventPhoneColumns);
    connect(&phones, &QAbstractItemModel::rowsInserted, this,
            &PhoneBookPage::titleEventPhoneColumns);
    connect(&phones, &QAbstractItemModel::rowsRemoved, this,
            &PhoneBookPage::titleEventPhoneColumns);
    // The signals only report later changes, so the titles are set once here from the current
    // phones.
    titleEventPhoneColumns();
}

void PhoneBookPage::DBGrid3DrawColumnCell(DrawnCell& cell) const
{
    const QString name = cell.fieldName();
    if (name == u"_Tel")
        framedCell(cell, cell.text());
    else if (PhoneOptionFields.contains(name))
        checkBoxCell(cell, true);
}

void PhoneBookPage::DBGrid3CellClick(const QModelIndex& index)
{
    Field* field = fieldOfIndex(DBGrid3_, index);
    if (field == nullptr || !PhoneOptionFields.contains(field->fieldName()))
        return;
    Table& table = field->dataSet();
    // The flag inversion is handed to changeClickedRow for the clicked row, together with
    // showError_.
    changeClickedRow(table, index.row(), [&] { invertNumberedFlag(table, *field); }, showError_);
}

// Phone k names the system events' column `_Tel`k; a phone numbered outside 1..8 names none.
void PhoneBookPage::titleEventPhoneColumns()
{
    const Table& phones = dm_.CDSet_Phone;
    // The column positions are looked up once, outside the loop over the rows.
    const int id = phones.def().fieldIndex(u"_ID");
    const int name = phones.def().fieldIndex(u"_Nome");
    for (int row = 0; row < phones.recordCount(); ++row) {
        const int phone = phones.valueAt(row, id).toInt();
        // Example: a row with `_ID` 3 and `_Nome` "Casa" titles column `_Tel3` "Casa", while rows
        // with `_ID` 0 or 9 are skipped.
        if (phone >= 1 && phone <= PhoneBookSize)
            setColumnTitle(DBGrid32_, QStringLiteral("_Tel%1").arg(phone),
                           phones.valueAt(row, name).toString());
    }
}

} // namespace kvr
