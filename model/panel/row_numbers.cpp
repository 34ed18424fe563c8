/*
 * Gives each numbered table the `_ID` range its rows may take, computed from PanelLimits, and
 * picks a free number for a row. rowNumbersOf looks the name up in kNumberedTables. freeRowNumber
 * gathers the IDs the table's other rows hold. When the range has rowsOf, it also gathers the IDs
 * held by that table, found in the same installation through tableBeside. It then tries the number
 * of the row's place before the lowest free one.
 */
#include "row_numbers.h"

#include "panel_limits.h"

#include "dataset/dataset_error.h"
#include "dataset/table.h"

#include <QSet>

#include <vector>

namespace kvr {

namespace {

// `first` is fixed; `last` is worked out from the limits each time rowNumbersOf runs.
struct NumberedTable
{
    QStringView table;
    int first;
    int (*last)(const PanelLimits&);
    // Left empty by every entry except the timer outputs.
    QStringView rowsOf = {};
};

// clang-format off
const NumberedTable kNumberedTables[] = {
    {u"CDSet_Ingressi", 1, [](const PanelLimits& l) { return l.MaxInputs; }},
    {u"CDSet_Uscite", 1, [](const PanelLimits& l) { return l.allOutputs(); }},
    {u"CDSet_Utenti", 1, [](const PanelLimits& l) { return l.MaxUsers; }},
    {u"CDSet_Parziali", 1, [](const PanelLimits& l) { return l.MaxPartials; }},
    {u"CDSet_Group", 1, [](const PanelLimits& l) { return l.MaxGroups; }},
    {u"CDSet_Time_Day", 1, [](const PanelLimits& l) { return l.MaxDays; }},
    {u"CDSet_Time_Timers", 1, [](const PanelLimits& l) { return l.MaxTimersPerDay; }},
    {u"CDSet_Time_Utenti", 1, [](const PanelLimits& l) { return l.MaxUsers; }},
    {u"CDSet_Time_Parziali", 1, [](const PanelLimits& l) { return l.MaxPartials; }},
    // A timer's outputs stand for the outputs the installation has.
    {u"CDSet_Time_Uscite", 1, [](const PanelLimits& l) { return l.allOutputs(); },
     u"CDSet_Uscite"},
    {u"CDSet_Time_Esclusione_Data", 1, [](const PanelLimits& l) { return l.MaxExclusionPeriods; }},
    {u"CDSet_Phone", 1, [](const PanelLimits& l) { return l.MaxPhones; }},
    {u"CDSet_ExpIngressi", 1, [](const PanelLimits& l) { return l.MaxInputExpansions; }},
    {u"CDSet_ExpUscite", 1, [](const PanelLimits& l) { return l.MaxOutputExpansions; }},
    {u"CDSet_ExpRadio", 1, [](const PanelLimits& l) { return l.MaxRadioExpansions; }},
    {u"CDSet_ExpGSM", 1, [](const PanelLimits& l) { return l.MaxGsmModules; }},
    {u"CDSet_ExpIP", 1, [](const PanelLimits& l) { return l.MaxLanModules; }},
    {u"CDSet_Tastiere", 1, [](const PanelLimits& l) { return l.MaxKeypads; }},
    {u"CDSet_Prese", 1, [](const PanelLimits& l) { return l.MaxKeySockets; }},
    {u"CDSet_Leds", 1, [](const PanelLimits& l) { return l.MaxSocketLeds; }},
    {u"CDSet_DeviceRadio", 1, [](const PanelLimits& l) { return l.MaxRadioDevices; }},
    {u"CDSet_ContactID", 1, [](const PanelLimits& l) { return l.MaxContactIdPhones; }},
    // The system events first, then one event for each input.
    {u"CDSet_ContactID_Eventi", 1,
     [](const PanelLimits& l) { return l.MaxContactIdSystemEvents + l.MaxInputs; }},
    {u"CDSet_Eventi_Sistema", 1, [](const PanelLimits& l) { return l.MaxSystemEvents; }},
    {u"CDSet_FPT", 1, [](const PanelLimits& l) { return l.MaxFptCodes; }},
    {u"CDSet_Adattamento", 1, [](const PanelLimits& l) { return l.MaxAdaptations; }},
    {u"CDSet_Messaggi", 0, [](const PanelLimits&) { return VocabularyWordCount - 1; }},
};
// clang-format on

// The table named `name` among the tables of the installation that `table` belongs to.
const Table& tableBeside(const Table& table, QStringView name)
{
    // Climbs parentTable links until reaching the table that has no parent.
    const Table* installation = &table;
    while (installation->parentTable() != nullptr)
        installation = installation->parentTable();
    // A breadth-first walk over detail tables. It uses an index because push_back grows the vector
    // during the loop, which would invalidate range-for iterators.
    std::vector<const Table*> tables{installation};
    for (std::size_t next = 0; next < tables.size(); ++next) {
        // The top table itself can match, and the first match in breadth-first order wins.
        if (tables[next]->name() == name)
            return *tables[next];
        for (const Table* detail : tables[next]->detailTables())
            tables.push_back(detail);
    }
    // Reached only when no table in the tree has that name.
    throw DatasetError(QStringLiteral("Table '%1' not found").arg(name));
}

// The `_ID`s the table's rows hold.
QSet<int> heldNumbers(const Table& table, int ownPosition = -1)
{
    const int id = table.def().fieldIndex(u"_ID");
    QSet<int> held;
    for (int position = 0; position < table.recordCount(); ++position) {
        // Null IDs are skipped, so unnumbered rows block nothing. ownPosition leaves out the row
        // being numbered, so its own current number still counts as free; the default of -1 leaves
        // out none.
        const QVariant number = table.valueAt(position, id);
        if (position != ownPosition && !number.isNull())
            held.insert(number.toInt());
    }
    return held;
}

} // namespace

std::optional<RowNumbers> rowNumbersOf(const PanelLimits& limits, QStringView tableName)
{
    for (const NumberedTable& numbered : kNumberedTables)
        if (numbered.table == tableName)
            return RowNumbers{numbered.first, numbered.last(limits), numbered.rowsOf};
    return std::nullopt;
}

QStringList numberedTableNames()
{
    QStringList names;
    for (const NumberedTable& numbered : kNumberedTables)
        names << numbered.table.toString();
    return names;
}

// Example: first 1, last 4, ownPosition 2, other rows holding {1, 3}. ofPlace is 3, which is
// taken, so the scan returns 2. With rowsOf pointing at outputs that hold {1..5, 9..11}, timer
// output numbers 6 to 8 are never offered.
std::optional<int> freeRowNumber(const Table& table, RowNumbers numbers, int ownPosition)
{
    const QSet<int> taken = heldNumbers(table, ownPosition);
    std::optional<QSet<int>> named;
    if (!numbers.rowsOf.isEmpty())
        named = heldNumbers(tableBeside(table, numbers.rowsOf));
    const auto isFree = [&](int number) {
        return number >= numbers.first && number <= numbers.last && !taken.contains(number) &&
               (!named || named->contains(number));
    };
    // Can exceed `last` for a row far down the table; isFree's range test rejects it, and the scan
    // runs instead.
    const int ofPlace = numbers.first + ownPosition;
    if (isFree(ofPlace))
        return ofPlace;
    for (int number = numbers.first; number <= numbers.last; ++number)
        if (isFree(number))
            return number;
    // Also reached when last is below first, since the scan then tries nothing.
    return std::nullopt;
}

} // namespace kvr
