/*
 * Sets up the users' grid DBGrid6 and keeps its code column in step with the code length chosen in
 * DBRadioGroup1. The constructor registers the grid delegate's draw handler and editing rule, a
 * pick-list combo for the privilege, and toggle columns for the partials and groups. Codes are
 * shortened only when drawn: each paint calls `shownUserCode` with the data module's panel type
 * and the radio group's current item, so the stored code never changes. Radio clicks and any
 * change to the parameters data source only repaint the grid.
 */
#include "users_page.h"

#include "page_context.h"

#include "fields/field_radio_group.h"
#include "grid/cell_painting.h"
#include "grid/combo_cell_delegate.h"
#include "grid/drawn_cell.h"
#include "grid/grid_fields.h"
#include "kit/page_grids.h"

#include "datamodule/data_module.h"
#include "dataset/data_source.h"
#include "dataset/field.h"
#include "texts/main_window_texts.h"

#include <QTableView>

namespace kvr {

namespace {

const QString CodeField = QStringLiteral("_Codice");
const QString PrivilegeField = QStringLiteral("_TipolUtenti");

// The partials and groups a user may arm: check boxes on every model.
const QStringList RightsFields{
    QStringLiteral("_Pz1"),  QStringLiteral("_Pz2"),  QStringLiteral("_Pz3"),
    QStringLiteral("_Pz4"),  QStringLiteral("_Pz5"),  QStringLiteral("_Pz6"),
    QStringLiteral("_Pz7"),  QStringLiteral("_Pz8"),  QStringLiteral("_Grp1"),
    QStringLiteral("_Grp2"), QStringLiteral("_Grp3"), QStringLiteral("_Grp4")};

} // namespace

QString shownUserCode(const QString& code, int panelType, int codeLengthItem)
{
    // Panel types below 10 or above 12 show the stored code as it is, whatever item the radio
    // group holds.
    if (panelType < 10 || panelType > 12)
        return code;
    switch (codeLengthItem) {
    case 0:
        return code;
    case 1:
        // Example: with item 1, "12345" is drawn as "1234" and "12" as "----".
        return code.size() < 4 ? QStringLiteral("----") : code.left(4);
    default:
        // Any item other than 0 or 1 leaves the code cell empty.
        return QString();
    }
}

UsersPage::UsersPage(const PageContext& page, QObject* parent)
    : QObject(parent),
      dm_(page.dm),
      DBGrid6_(page.grid(u"DBGrid6")),
      DBRadioGroup1_(page.window.get<FieldRadioGroup>(u"DBRadioGroup1"))
{
    // Every handler and column below is registered on the delegate that `cellsOf` returns for this
    // grid.
    ComboCellDelegate& cells = cellsOf(DBGrid6_);
    cells.setDrawHandler([this](DrawnCell& cell) { DBGridUtentiDrawColumnCell(cell); });
    cells.setEditableWhen([this](const QModelIndex& index) { return mayType(index); });
    const ComboChangeWindow changeWindow = page.comboChangeWindow();
    // The combo's items come from a callable rather than a fixed list.
    cells.addComboColumn(PrivilegeField,
                         {[] { return mainWindowTexts().editorItems.value("DBComboBox14"); },
                          CellComboBox::Style::PickList,
                          [changeWindow](const ComboChange& change) {
                              // `changeWindow` is captured by copy, so the lambda does not depend
                              // on `page` once the constructor has returned.
                              DBComboBoxChange(change, changeWindow);
                          }});
    for (const QString& field : RightsFields)
        cells.addToggleColumn(field);
    connect(&DBGrid6_, &QAbstractItemView::clicked, this, &UsersPage::DBGridUtentiCellClick);

    connect(&DBRadioGroup1_, &FieldRadioGroup::itemClicked, this, &UsersPage::DBRadioGroup1Click);
    // A code length received from the panel, or another installation's, redraws the codes too.
    DataSource& parameters = page.dm.dataSource(u"DataSource_ParVari");
    connect(&parameters, &QAbstractItemModel::dataChanged, this, &UsersPage::DBRadioGroup1Click);
    connect(&parameters, &QAbstractItemModel::modelReset, this, &UsersPage::DBRadioGroup1Click);
}

// Names and codes are typed; the privilege is picked from its list.
bool UsersPage::mayType(const QModelIndex& index) const
{
    const QString field = fieldNameOfIndex(DBGrid6_, index);
    return field == u"_Nome" || field == CodeField || field == PrivilegeField;
}

void UsersPage::DBGridUtentiDrawColumnCell(DrawnCell& cell) const
{
    // This handler does not draw the cell whose `dataCol` is 0.
    if (cell.dataCol == 0)
        return;
    const QString field = cell.fieldName();
    // Only the code column is rewritten for display; other non-right fields are framed with their
    // own text.
    if (RightsFields.contains(field))
        checkBoxCell(cell, true);
    else if (field == CodeField)
        framedCell(cell,
                   shownUserCode(cell.text(), dm_.GetPanelType(), DBRadioGroup1_.itemIndex()));
    else
        framedCell(cell, cell.text());
}

// The check boxes toggle by themselves; a click on the privilege opens its list.
void UsersPage::DBGridUtentiCellClick(const QModelIndex& index)
{
    // Other columns open no editor on a click, so only the privilege opens its list this way.
    if (fieldNameOfIndex(DBGrid6_, index) == PrivilegeField)
        DBGrid6_.edit(index);
}

void UsersPage::DBRadioGroup1Click()
{
    // Nothing is reread here: the repaint makes every code cell call `shownUserCode` again with
    // the current item index.
    DBGrid6_.viewport()->update();
}

} // namespace kvr
