/*
 * Connects the eight peripheral grids to one draw handler and one click handler. Drawing changes
 * only the _Nome cells of the LED grid DBGrid28, labelling each with its LED name and its
 * partial's word. A click on a switch column changes that row through changeClickedRow, with the
 * keypad and socket rules applied before the clicked flag is flipped. The title of DBGrid28's
 * _Nome column follows the current socket's name.
 */
#include "peripherals_page.h"

#include "clicked_row.h"
#include "page_context.h"

#include "grid/cell_painting.h"
#include "grid/combo_cell_delegate.h"
#include "grid/drawn_cell.h"
#include "grid/grid_columns.h"
#include "grid/grid_fields.h"
#include "grid/grid_refits.h"
#include "kit/page_grids.h"

#include "datamodule/data_module.h"
#include "dataset/data_source.h"

#include <QTableView>

namespace kvr {

namespace {

// Every grid listed gets the same draw and click handlers.
const char* const PeripheralGrids[] = {"DBGrid12", "DBGrid13", "DBGrid41", "DBGrid14",
                                       "DBGrid42", "DBGrid17", "DBGrid28", "DBGrid18"};

const QStringList PeripheralSoundFields{QStringLiteral("_Sound1"), QStringLiteral("_Sound2"),
                              QStringLiteral("_Sound3"), QStringLiteral("_Sound4")};
const QStringList SocketLedFields{QStringLiteral("_Led1"), QStringLiteral("_Led2"),
                            QStringLiteral("_Led3"), QStringLiteral("_Led4")};

// Only these columns react to a click; any other column is ignored.
bool isPeripheralSwitch(const QString& name)
{
    return name == u"_Enable" || PeripheralSoundFields.contains(name) || SocketLedFields.contains(name);
}

} // namespace

PeripheralsPage::PeripheralsPage(const PageContext& page, QObject* parent)
    : QObject(parent), dm_(page.dm), DBGrid28_(page.grid(u"DBGrid28")), showError_(page.showError)
{
    for (const char* name : PeripheralGrids) {
        QTableView* grid = &page.grid(QString::fromLatin1(name));
        cellsOf(*grid).setDrawHandler([this](DrawnCell& cell) { DBGridExpDrawColumnCell(cell); });
        connect(grid, &QAbstractItemView::clicked, this,
                [this, grid](const QModelIndex& index) { DBGridExpCellClick(*grid, index); });
    }
    // A LED row is named after its partial's word.
    refitOnChangesOf(DBGrid28_, page.dm.dataSource(u"DataSource_Parziali"));
    DataSource& sockets = page.dm.dataSource(u"DataSource_Prese");
    connect(&sockets, &DataSource::currentRowChanged, this, &PeripheralsPage::showSocketName);
    connect(&sockets, &QAbstractItemModel::dataChanged, this, &PeripheralsPage::showSocketName);
    connect(&sockets, &QAbstractItemModel::modelReset, this, &PeripheralsPage::showSocketName);
    showSocketName();
}

void PeripheralsPage::DBGridExpDrawColumnCell(DrawnCell& cell) const
{
    if (&cell.grid != &DBGrid28_ || cell.fieldName() != u"_Nome")
        return; // the options are the grid's own check boxes
    // A null name leaves the cell to its default drawing.
    const QString name = ledRowName(cell.recordNumber, cell.text());
    if (!name.isNull())
        labelCell(cell, name);
}

QString PeripheralsPage::ledRowName(int recordNumber, const QString& ledName) const
{
    const Table& partials = dm_.CDSet_Parziali;
    // The names are added only while the partials table holds exactly MaxPartials rows, so LED row
    // i is paired with partial i.
    if (partials.recordCount() != dm_.panelLimits().MaxPartials)
        return {};
    const int word = partials.def().fieldIndex(u"_Msg1");
    // recordNumber counts from 1, and valueAt takes a row from 0. A LED named "L3" whose partial
    // word is "HALL" becomes "L3 (HALL)".
    const QString partialWord = partials.valueAt(recordNumber - 1, word).toString();
    return ledName + QStringLiteral(" (") + partialWord + QStringLiteral(")");
}

void PeripheralsPage::DBGridExpCellClick(QTableView& grid, const QModelIndex& index)
{
    Field* field = fieldOfIndex(grid, index);
    if (field == nullptr || !isPeripheralSwitch(field->fieldName()))
        return;
    const QString name = field->fieldName();
    Table& table = field->dataSet();
    // Keypads and sockets share the sound rules below; only keypads have the fixed first row.
    const bool keypads = &table == &dm_.CDSet_Tastiere;
    changeClickedRow(
        table, index.row(),
        [&] {
            // The keypad that comes with the panel is always there: its switch cannot go off,
            // and a click on it keeps its sounds too.
            if (keypads && table.recNo() == 1 && name == u"_Enable") {
                field->setAsBoolean(true);
                return;
            }
            // Ticking a sound switches the keypad or socket on; switching one off silences it.
            if (keypads || &table == &dm_.CDSet_Prese) {
                // The value is read before the flip, so false here means the sound is being ticked
                // on.
                if (PeripheralSoundFields.contains(name) && !field->asBoolean())
                    table.fieldByName(u"_Enable").setAsBoolean(true);
                // True here means the switch is going off. Keypads clear all four sounds, while
                // sockets keep _Sound4.
                if (name == u"_Enable" && field->asBoolean()) {
                    for (const QString& sound : PeripheralSoundFields)
                        if (keypads || sound != u"_Sound4")
                            table.fieldByName(sound).setAsBoolean(false);
                }
            }
            ControlsDisabler quiet(table);
            // The clicked flag is flipped last, after the dependent fields are set.
            invertNumberedFlag(table, *field);
        },
        showError_);
}

void PeripheralsPage::showSocketName()
{
    const Table& sockets = dm_.CDSet_Prese;
    // With no sockets, the column keeps its last title.
    if (sockets.isEmpty())
        return;
    setColumnTitle(DBGrid28_, u"_Nome",
                   sockets.value(sockets.def().fieldIndex(u"_Nome")).toString());
}

} // namespace kvr
