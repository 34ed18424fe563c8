/*
 * Drives the wireless devices grid DBGrid9. Each device's `_Tipo` decides how many of the five
 * `_Input`n channel columns are live and whether its name and level cells apply. The draw handler
 * greys dead channels, draws the battery and signal levels as progress bars and turns supervision
 * minutes into text. A click on a live channel first renames every radio zone after its input and
 * that channel, then opens the lookup editor. When the lookup closes, the chosen zone's `_ID` is
 * written to the matching `_In`n field. The draw handler and `mayType` share the rule in
 * `channelCount`, so a dead channel can be neither edited nor shown as live.
 */
#include "wireless_page.h"

#include "page_context.h"

#include "grid/cell_painting.h"
#include "grid/combo_cell_delegate.h"
#include "grid/drawn_cell.h"
#include "grid/fit_grid_columns.h"
#include "grid/grid_fields.h"
#include "grid/progress_bar.h"
#include "kit/page_grids.h"

#include "datamodule/data_module.h"
#include "dataset/data_source.h"
#include "texts/shared_texts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTableView>

namespace kvr {

namespace {

constexpr int WirelessChannels = 5;
constexpr int FirstInactiveExpansionRow = 33; // devices from 33 on stand on the second expansion
const QColor ActiveExpansionColour(185, 209, 234);
const QColor InactiveExpansionColour(215, 228, 242);
const QString DeviceNotAvailable = QStringLiteral(" Non disponibile");

// The channel (1 to 5) of an `_Input`n field, 0 for any other field.
int wirelessChannelOf(QStringView fieldName)
{
    // "_Input" plus one digit makes seven characters, so a name such as "_Input12" gives 0.
    if (fieldName.size() != 7 || !fieldName.startsWith(u"_Input"))
        return 0;
    // `digitValue` is -1 for a character that is not a digit, and that falls outside 1 to 5.
    const int channel = fieldName.back().digitValue();
    return channel >= 1 && channel <= WirelessChannels ? channel : 0;
}

QString wirelessInputField(int channel)
{
    return QStringLiteral("_Input%1").arg(channel);
}

} // namespace

WirelessPage::WirelessPage(const PageContext& page, QObject* parent)
    : QObject(parent), dm_(page.dm), DBGrid9_(page.grid(u"DBGrid9"))
{
    ComboCellDelegate& cells = cellsOf(DBGrid9_);
    cells.setDrawHandler([this](DrawnCell& cell) { DBGrid9DrawColumnCell(cell); });
    cells.setEditableWhen([this](const QModelIndex& index) { return mayType(index); });
    DataSource& zones = page.dm.dataSource(u"DataSource_ZoneRadio");
    for (int channel = 1; channel <= WirelessChannels; ++channel)
        cells.addLookupColumn(wirelessInputField(channel),
                              {&zones, QStringLiteral("_Name"), QStringLiteral("_Name"),
                               [this](Field& field) { DBLookupComboBoxCloseUp(field); }, {}});
    connect(&DBGrid9_, &QAbstractItemView::clicked, this, &WirelessPage::DBGrid9CellClick);
    holdUnavailableText();
}

// The level cells of a device without a type read " Non disponibile", which is not their
// field's value: their columns keep room for it when the grid is fitted.
void WirelessPage::holdUnavailableText()
{
    // The text inset counts on both sides of the caption.
    const int width = 2 * CellTextOffset.x() +
                      QFontMetrics(DBGrid9_.font()).horizontalAdvance(DeviceNotAvailable);
    Table& devices = dm_.CDSet_DeviceRadio;
    for (const QStringView level : {u"_Batt", u"_Segnale"}) {
        Field& field = devices.fieldByName(level);
        // Keeping the larger value means a tag that already holds a wider minimum is never
        // reduced.
        field.setTag(std::max(field.tag(), width));
    }
    // This must follow the tag updates so the fitting sees the new minimum widths.
    FitGridColumns(DBGrid9_);
}

int WirelessPage::channelCount(int deviceType)
{
    // Example: type 1 gives 3, so `_Input1` to `_Input3` are live and `_Input4` and `_Input5` are
    // greyed. Type 0 and any unlisted type give 0, so all five are greyed.
    switch (deviceType) {
    case 1:
        return 3;
    case 2:
    case 6:
        return 2;
    case 3:
    case 5:
    case 8:
        return 1;
    case 4:
    case 7:
        return 5;
    default:
        return 0;
    }
}

WirelessPage::LevelBar WirelessPage::batteryBar(int level)
{
    // Levels 0 to 8 map to 10% to 90% in steps of ten. For example, level 4 gives 50.
    if (level >= 0 && level <= 8)
        return {QStringLiteral(" %"), float(level + 1) * 10.0F};
    if (level == 9 || level == 10)
        return {QStringLiteral(" %"), 100.0F};
    // Negative levels and levels above 10 show an empty bar with the unavailable caption.
    return {QStringLiteral("Non disponibile %"), 0.0F};
}

WirelessPage::LevelBar WirelessPage::signalBar(int level)
{
    // Levels 0 to 3 fill the bar by about a third each step, starting at 10% for level 0.
    switch (level) {
    case 0:
        return {QStringLiteral("Scarsa %"), 10.0F};
    case 1:
        return {QStringLiteral("Sufficiente %"), 33.3F};
    case 2:
        return {QStringLiteral("Buono %"), 66.6F};
    case 3:
        return {QStringLiteral("Ottimo %"), 100.0F};
    default:
        return {QStringLiteral("Non disponibile %"), 0.0F};
    }
}

QString WirelessPage::supervisionText(int minutes)
{
    // 0 and 255 both mean not calculated, and 254 shows the unavailable text. Any other value is
    // shown as minutes; for example, 15 gives " 15  Min.".
    if (minutes == 0 || minutes == 255)
        return QStringLiteral(" Non calcolata");
    if (minutes == 254)
        return DeviceNotAvailable;
    return QStringLiteral(" %1  Min.").arg(minutes);
}

void WirelessPage::DBGrid9DrawColumnCell(DrawnCell& cell) const
{
    const QString field = cell.fieldName();
    const int type = cell.valueOf(u"_Tipo").toInt();
    const int channel = wirelessChannelOf(field);
    // For non-channel fields `channel` is 0 and `channelCount` is never negative, so this branch
    // only catches dead channel columns.
    if (channel > channelCount(type)) {
        greyedGlyph(cell);
    } else if (field == u"_Nome" || channel > 0) {
        framedCell(cell, cell.text());
    } else if (field == u"_ExpNum") {
        // The colour follows the record number, not the stored expansion value.
        fillCell(cell, cell.recordNumber < FirstInactiveExpansionRow ? ActiveExpansionColour
                                                                     : InactiveExpansionColour);
        textAt(cell, cell.text());
    } else if (field == u"_Batt" || field == u"_Segnale") {
        // A device with type 0 shows the unavailable text instead of a bar, whatever its stored
        // level.
        if (type == 0) {
            fillCell(cell);
            textAt(cell, DeviceNotAvailable);
            return;
        }
        const int level = cell.valueOf(field).toInt();
        const LevelBar bar = field == u"_Batt" ? batteryBar(level) : signalBar(level);
        fillCell(cell);
        DrawProgressBar(cell.painter, cell.rect(), cell.grid.font(), bar.caption, bar.value);
    } else if (field == u"_Supervisione") {
        // Fields not matched by any branch get no drawing from this handler.
        fillCell(cell);
        textAt(cell, supervisionText(cell.valueOf(field).toInt()));
    }
}

// A device without a type has nothing to name.
bool WirelessPage::mayType(const QModelIndex& index) const
{
    const Field* field = fieldOfIndex(DBGrid9_, index);
    if (field == nullptr)
        return false;
    const Table& devices = dm_.CDSet_DeviceRadio;
    // The type is read from the indexed row itself, not from the table's current record.
    const int type = devices.valueAt(index.row(), devices.def().fieldIndex(u"_Tipo")).toInt();
    const int channel = wirelessChannelOf(field->fieldName());
    // With type 0, `channelCount` gives 0, so no channel of that device can be picked.
    if (channel > 0)
        return channel <= channelCount(type);
    // Apart from live channels, only `_Nome` is ever editable.
    return field->fieldName() == u"_Nome" && type != 0;
}

void WirelessPage::DBGrid9CellClick(const QModelIndex& index)
{
    const Field* field = fieldOfIndex(DBGrid9_, index);
    const int channel = field == nullptr ? 0 : wirelessChannelOf(field->fieldName());
    // Clicks on other columns, or on channels the device lacks, leave the grid as it is.
    if (channel == 0 || !mayType(index))
        return;
    // The zones are renamed before the editor opens so that its list already shows this channel's
    // name.
    DBLookupComboBoxWirelessDropDown(channel);
    DBGrid9_.edit(index);
}

void WirelessPage::DBLookupComboBoxWirelessDropDown(int channel)
{
    const Table& devices = dm_.CDSet_DeviceRadio;
    // This reads the type of the devices table's current record, not a row passed in, and uses 0
    // when the table is empty.
    const int type = devices.isEmpty() ? 0 : devices.value(devices.def().fieldIndex(u"_Tipo")).toInt();
    const QStringList& channelNames = RadioInputNames(type);
    // `value` returns an empty string when the type's name list has fewer entries than `channel`.
    const QString channelName = channelNames.value(channel - 1);
    const Table& inputs = dm_.CDSet_Ingressi;
    const int inputName = inputs.def().fieldIndex(u"_Nome");
    Table& zones = dm_.CDSet_ZoneRadio;
    const int id = zones.def().fieldIndex(u"_ID");
    Field& name = zones.fieldByName(u"_Name");
    // The first zone stands for none and keeps its name.
    for (int row = 1; row < zones.recordCount(); ++row) {
        const int input = zones.valueAt(row, id).toInt();
        // A zone's `_ID` is a 1-based input record number. Zones pointing at no existing input
        // keep the name they had.
        if (input < 1 || input > inputs.recordCount())
            continue;
        // `setRecNo` counts from 1, so the zone at row r is record r + 1.
        zones.setRecNo(row + 1);
        zones.edit();
        // Example: input name A and channel name B give "A (B)".
        name.setAsString(inputs.valueAt(input - 1, inputName).toString() + QStringLiteral(" (") +
                         channelName + QStringLiteral(")"));
        // Each zone is posted before moving to the next record.
        zones.post();
    }
}

void WirelessPage::DBLookupComboBoxCloseUp(Field& inputField)
{
    const int channel = wirelessChannelOf(inputField.fieldName());
    Table& devices = inputField.dataSet();
    // Outside an edit of the device row, or for a field that is not a channel, nothing is written.
    if (channel == 0 || !devices.isEditing())
        return;
    const Table& zones = dm_.CDSet_ZoneRadio;
    // The zones table's current record supplies the `_ID`. For example, `_Input3` writes into
    // `_In3`.
    devices.fieldByName(QStringLiteral("_In%1").arg(channel))
        .setValue(zones.value(zones.def().fieldIndex(u"_ID")));
}

} // namespace kvr
