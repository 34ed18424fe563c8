/*
 * Sets up the ADEMCO page's grids through their cell delegates: the receivers grid, the events
 * grid with its code list and eight receiver toggles, and three 4+2 code grids sharing one list of
 * hexadecimal codes. Draw handlers paint framed text or a check box, editable-when predicates
 * restrict which columns open an editor, and click handlers open the code lists or flip the 4+2
 * switch. The switch's drawing and its click both depend on PageControl_FPT showing sub-page 1, so
 * a tab change repaints the receivers. Receiver names title the events' `_Tel`k columns, retitled
 * on every reset, data change, insertion or removal in the receivers' data source.
 */
#include "contact_id_page.h"

#include "clicked_row.h"
#include "page_context.h"

#include "grid/cell_painting.h"
#include "grid/combo_cell_delegate.h"
#include "grid/drawn_cell.h"
#include "grid/fit_grid_columns.h"
#include "grid/grid_columns.h"
#include "grid/grid_fields.h"
#include "kit/page_grids.h"

#include "datamodule/data_module.h"
#include "dataset/data_source.h"
#include "dataset/field.h"

#include <QHash>
#include <QTabWidget>
#include <QTableView>

namespace kvr {

namespace {

// The index in PageControl_FPT at which the 4+2 switch is drawn and accepts clicks.
constexpr int FourPlusTwoSubPage = 1;
// Receivers past the eighth title no column; the events grid has eight receiver columns.
constexpr int ReceiverCount = 8;

const QString FourPlusTwoSwitch = QStringLiteral("_FPT_Enable");
const QString EventCodeField = QStringLiteral("_CodiceIDC");

QString receiverField(int receiver)
{
    // Example: receiverField(3) gives "_Tel3".
    return QStringLiteral("_Tel%1").arg(receiver);
}

// The 4+2 code columns of each grid of the "CODICI (4+2)" sub-page.
const QHash<QString, QStringList>& fourPlusTwoCodeFields()
{
    // Built once, on the first call; the keys are grid object names, which setUpFourPlusTwoCodes
    // passes to page.grid.
    static const QHash<QString, QStringList> fields{
        {QStringLiteral("DBGrid39"), {QStringLiteral("_FPT_Ins"), QStringLiteral("_FPT_Dis")}},
        {QStringLiteral("DBGrid2"),
         {QStringLiteral("_FPT_AllZona"), QStringLiteral("_FPT_RipAllZona"),
          QStringLiteral("_FPT_CodEscZona")}},
        {QStringLiteral("DBGrid40"), {QStringLiteral("_Code")}},
    };
    return fields;
}

bool isCodeColumn(const QTableView& grid, const QModelIndex& index)
{
    // A grid missing from the table gets an empty list, so none of its columns counts as a code
    // column.
    return fourPlusTwoCodeFields().value(grid.objectName()).contains(fieldNameOfIndex(grid, index));
}

} // namespace

QStringList ContactIdPage::eventCodeItems()
{
    QStringList items;
    // 900 items, from "100" to "999".
    for (int code = 100; code <= 999; ++code)
        items << QString::number(code);
    return items;
}

QStringList ContactIdPage::fourPlusTwoCodeItems()
{
    QStringList items;
    // Width 2 padded with '0' and upper-cased: 10 gives "0A", 255 gives "FF"; 256 items in all.
    for (int code = 0x00; code <= 0xFF; ++code)
        items << QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
    return items;
}

ContactIdPage::ContactIdPage(const PageContext& page, QObject* parent)
    : QObject(parent), dm_(page.dm), DBGrid30_(page.grid(u"DBGrid30")),
      DBGrid31_(page.grid(u"DBGrid31")),
      PageControl_FPT_(page.window.get<QTabWidget>(u"PageControl_FPT")), showError_(page.showError)
{
    setUpReceivers();
    setUpEvents(page);
    setUpFourPlusTwoCodes(page);
}

void ContactIdPage::setUpReceivers()
{
    ComboCellDelegate& cells = cellsOf(DBGrid30_);
    cells.setDrawHandler([this](DrawnCell& cell) { DBGrid30DrawColumnCell(cell); });
    cells.setEditableWhen([this](const QModelIndex& index) {
        const QString field = fieldNameOfIndex(DBGrid30_, index);
        // Only these three fields open an editor; the 4+2 switch is changed by DBGrid30CellClick
        // instead.
        return field == u"_Nome" || field == u"_Tel" || field == u"_CodiceImp";
    });
    connect(&DBGrid30_, &QAbstractItemView::clicked, this, &ContactIdPage::DBGrid30CellClick);
    // The 4+2 switches come alive with the sub-page of the 4+2 codes.
    connect(&PageControl_FPT_, &QTabWidget::currentChanged, DBGrid30_.viewport(),
            qOverload<>(&QWidget::update));

    DataSource& receivers = dm_.dataSource(u"DataSource_ContactID");
    connect(&receivers, &QAbstractItemModel::modelReset, this,
            &ContactIdPage::titleEventReceiverColumns);
    connect(&receivers, &QAbstractItemModel::dataChanged, this,
            &ContactIdPage::titleEventReceiverColumns);
    connect(&receivers, &QAbstractItemModel::rowsInserted, this,
            &ContactIdPage::titleEventReceiverColumns);
    connect(&receivers, &QAbstractItemModel::rowsRemoved, this,
            &ContactIdPage::titleEventReceiverColumns);
    // Titling once here covers receivers loaded before these signals were connected.
    titleEventReceiverColumns();
}

void ContactIdPage::setUpEvents(const PageContext& page)
{
    ComboCellDelegate& cells = cellsOf(DBGrid31_);
    cells.setDrawHandler([this](DrawnCell& cell) { DBGrid31DrawColumnCell(cell); });
    cells.setEditableWhen([this](const QModelIndex& index) {
        return fieldNameOfIndex(DBGrid31_, index) == EventCodeField;
    });
    // The change window is copied into each combo's change handler.
    const ComboChangeWindow changeWindow = page.comboChangeWindow();
    // DBComboBox45.
    cells.addComboColumn(
        EventCodeField,
        {[] { return eventCodeItems(); }, CellComboBox::Style::PickList,
         [changeWindow](const ComboChange& change) { DBComboBoxChange(change, changeWindow); }});
    // One toggle column per receiver, `_Tel1` to `_Tel8`.
    for (int receiver = 1; receiver <= ReceiverCount; ++receiver)
        cells.addToggleColumn(receiverField(receiver));
    connect(&DBGrid31_, &QAbstractItemView::clicked, this,
            &ContactIdPage::DBGridContactIDCellClick);
}

// DBComboBox9 on the users' codes, DBComboBox10 on the inputs', DBComboBox12 on the system
// events'.
void ContactIdPage::setUpFourPlusTwoCodes(const PageContext& page)
{
    const ComboChangeWindow changeWindow = page.comboChangeWindow();
    const auto& codeFields = fourPlusTwoCodeFields();
    for (auto grid = codeFields.cbegin(); grid != codeFields.cend(); ++grid) {
        QTableView& view = page.grid(grid.key());
        ComboCellDelegate& cells = cellsOf(view);
        cells.setDrawHandler([this](DrawnCell& cell) { DBGridIDCDrawColumnCell(cell); });
        // Each grid's predicate and click handler hold that grid, so the three grids share
        // handlers but each tests its own code columns.
        cells.setEditableWhen(
            [&view](const QModelIndex& index) { return isCodeColumn(view, index); });
        for (const QString& field : grid.value())
            cells.addComboColumn(field, {[] { return fourPlusTwoCodeItems(); },
                                         CellComboBox::Style::PickList,
                                         [changeWindow](const ComboChange& change) {
                                             DBComboBoxIDCChange(change, changeWindow);
                                         }});
        connect(&view, &QAbstractItemView::clicked, this,
                [this, &view](const QModelIndex& index) { DBGridIDCCellClick(view, index); });
    }
}

bool ContactIdPage::fourPlusTwoShown() const
{
    return PageControl_FPT_.currentIndex() == FourPlusTwoSubPage;
}

void ContactIdPage::DBGrid30DrawColumnCell(DrawnCell& cell) const
{
    // The first column is left untouched by this handler.
    if (cell.dataCol == 0)
        return;
    // The switch is drawn through checkBoxCell with whether the 4+2 sub-page is shown; every other
    // column after the first is framed text.
    if (cell.fieldName() == FourPlusTwoSwitch)
        checkBoxCell(cell, fourPlusTwoShown());
    else
        framedCell(cell, cell.text());
}

void ContactIdPage::DBGrid30CellClick(const QModelIndex& index)
{
    Field* field = fieldOfIndex(DBGrid30_, index);
    // A click elsewhere, or on the switch while another sub-page is shown, changes nothing.
    if (field == nullptr || field->fieldName() != FourPlusTwoSwitch || !fourPlusTwoShown())
        return;
    // changeClickedRow makes the clicked row current, inverts the switch and posts it; a refused
    // change is dropped and shown through showError_.
    changeClickedRow(
        field->dataSet(), index.row(), [field] { field->setAsBoolean(!field->asBoolean()); },
        showError_);
}

// The receiver columns are check boxes, the grid's own drawing of a Boolean.
void ContactIdPage::DBGrid31DrawColumnCell(DrawnCell& cell) const
{
    if (cell.fieldName() == EventCodeField)
        framedCell(cell, cell.text());
}

// A receiver's check box toggles by itself and reaches the selected events; a click on the
// code opens its list.
void ContactIdPage::DBGridContactIDCellClick(const QModelIndex& index)
{
    // Only the code column opens its editor on a click; the receiver columns are handled by their
    // toggle columns.
    if (fieldNameOfIndex(DBGrid31_, index) == EventCodeField)
        DBGrid31_.edit(index);
}

void ContactIdPage::DBGridIDCDrawColumnCell(DrawnCell& cell) const
{
    // Columns from the third on are framed text; the first two are left untouched by this handler.
    if (cell.dataCol >= 2)
        framedCell(cell, cell.text());
}

void ContactIdPage::DBGridIDCCellClick(QTableView& grid, const QModelIndex& index)
{
    if (isCodeColumn(grid, index))
        grid.edit(index);
}

// Receiver k, by its place, names the events' column `_Tel`k.
void ContactIdPage::titleEventReceiverColumns()
{
    const Table& receivers = dm_.CDSet_ContactID;
    const int name = receivers.def().fieldIndex(u"_Nome");
    // Example: with 5 receivers `_Tel1` to `_Tel5` are retitled and `_Tel6` to `_Tel8` keep their
    // titles; with 10 receivers only the first eight are used.
    const int named = std::min(receivers.recordCount(), ReceiverCount);
    for (int row = 0; row < named; ++row)
        setColumnTitle(DBGrid31_, receiverField(row + 1), receivers.valueAt(row, name).toString());
    // The events stand below the receivers: a name typed there must show whole at once.
    if (DBGrid31_.isVisible())
        FitGridColumns(DBGrid31_);
}

} // namespace kvr
