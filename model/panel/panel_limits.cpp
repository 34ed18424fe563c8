/*
 * Holds the capacity counters of each panel type code and the row limits that follow from them.
 * load copies one column of kCounters into a PanelLimits through member pointers and skips the
 * kKeep cells. insertLimit finds a table name in kInsertLimits and evaluates its function against
 * the counters as they stand, so its answer follows the last load. The input table's insert limit
 * is MaxBoardInputs, for example 8 for type 1, while MaxInputs for that type is 64.
 */
#include "panel_limits.h"

#include <array>

namespace kvr {

namespace {

constexpr int kFirstTypeCode = 1;
constexpr int kLastTypeCode = 12;
// Twelve columns; a type code maps to column code minus 1.
constexpr int kTypeCount = kLastTypeCode - kFirstTypeCode + 1;

// A cell the type leaves open: the counter keeps what an earlier load put there.
constexpr int kKeep = -1;

// One counter: where to store it, and its value for each type code.
struct CounterRow
{
    // A pointer to member lets load write any field from the same loop.
    int PanelLimits::*counter;
    std::array<int, kTypeCount> byType; // type codes 1 to 12
};

// clang-format off
const CounterRow kCounters[] = {
    //                                          1      2      3      4      5      6      7      8      9     10     11     12
    {&PanelLimits::MaxUsers,                 { 64,    32,    64,    32,    32,    32,    64,    32,    32,    32,    32,    64}},
    {&PanelLimits::MaxBoardInputs,           {  8,     8,     8,     8,     4,     4,     8,     8,     8,     4,     8,     8}},
    {&PanelLimits::MaxOutputs,               {  5,     5,     5,     5,     5,     1,     5,     5,     2,     5,     5,     5}},
    {&PanelLimits::MaxInputs,                { 64,    24,    64,    24,    12,    12,    64,    24,    24,    12,    24,    64}},
    {&PanelLimits::MaxAdaptations,           {kKeep, kKeep, kKeep, kKeep, kKeep,  4,    kKeep, kKeep,  8,     4,     8,     8}},
    {&PanelLimits::MaxPhones,                {  8,     8,     8,     8,     8,     8,     8,     8,     8,     8,     8,     8}},
    {&PanelLimits::MaxInputExpansions,       {  7,     2,     7,     2,     1,     1,     7,     2,     2,     1,     2,     7}},
    {&PanelLimits::MaxOutputExpansions,      {  4,     1,     4,     1,     1,     1,     4,     1,     1,     1,     1,     4}},
    {&PanelLimits::MaxRadioExpansions,       {  2,     1,     2,     1,     1,     2,     2,     1,     2,     2,     2,     2}},
    {&PanelLimits::MaxGsmModules,            {  1,     1,     1,     1,     1,     1,     1,     1,     1,     1,     1,     1}},
    {&PanelLimits::MaxLanModules,            {kKeep, kKeep, kKeep, kKeep, kKeep,  1,    kKeep, kKeep,  1,     1,     1,     1}},
    {&PanelLimits::MaxKeypads,               {  8,     4,     8,     4,     4,     4,     8,     4,     4,     4,     4,     8}},
    {&PanelLimits::MaxKeySockets,            {  8,     4,     8,     4,     4,     4,     8,     4,     4,     4,     4,     8}},
    {&PanelLimits::MaxSocketLeds,            {  8,     4,     8,     4,     4,     4,     8,     4,     4,     4,     4,     8}},
    {&PanelLimits::MaxPartials,              {  8,     4,     8,     4,     4,     4,     8,     4,     4,     4,     4,     8}},
    {&PanelLimits::MaxPrograms,              {  8,     4,     8,     4,     4,     4,     8,     4,     4,     4,     4,     8}},
    {&PanelLimits::MaxGroups,                {  4,     4,     4,     4,     4,     4,     4,     4,     4,     4,     4,     4}},
    {&PanelLimits::MaxRadioDevices,          { 64,    32,    64,    32,    32,    64,    64,    32,    64,    64,    64,    64}},
    {&PanelLimits::MaxContactIdPhones,       {  8,     8,     8,     8,     8,     8,     8,     8,     8,     8,     8,     8}},
    {&PanelLimits::MaxContactIdSystemEvents, { 23,    23,    24,    24,    24,    28,    23,    23,    28,    28,    28,    28}},
    {&PanelLimits::MaxSystemEvents,          { 16,    16,    18,    18,    18,    23,    16,    16,    23,    23,    23,    23}},
    {&PanelLimits::MaxDays,                  {  7,     7,     7,     7,     7,     7,     7,     7,     7,     7,     7,     7}},
    {&PanelLimits::MaxTimersPerDay,          {  8,     4,     8,     4,     4,     4,     8,     4,     4,     4,     4,     8}},
    {&PanelLimits::MaxExclusionPeriods,      {  8,     8,     8,     8,     8,     8,     8,     8,     8,     8,     8,     8}},
    {&PanelLimits::MaxFptCodes,              { 15,    15,    15,    15,    15,    15,    15,    15,    15,    15,    15,    15}},
};
// clang-format on

struct InsertLimit
{
    QStringView table;
    // Evaluated at call time, so a later load changes the limit that is returned.
    int (*rows)(const PanelLimits&);
};

// A table not listed here has no insert limit. The search stops at the first match, so each name
// should appear only once. The message table's limit is the fixed word count of 187, whatever the
// model.
const InsertLimit kInsertLimits[] = {
    {u"CDSet_Ingressi", [](const PanelLimits& l) { return l.MaxBoardInputs; }},
    {u"CDSet_Uscite", [](const PanelLimits& l) { return l.allOutputs(); }},
    {u"CDSet_Utenti", [](const PanelLimits& l) { return l.MaxUsers; }},
    {u"CDSet_Parziali", [](const PanelLimits& l) { return l.MaxPartials; }},
    {u"CDSet_Group", [](const PanelLimits& l) { return l.MaxGroups; }},
    {u"CDSet_Time_Day", [](const PanelLimits& l) { return l.MaxDays; }},
    {u"CDSet_Time_Timers", [](const PanelLimits& l) { return l.MaxTimersPerDay; }},
    {u"CDSet_Time_Utenti", [](const PanelLimits& l) { return l.MaxUsers; }},
    {u"CDSet_Time_Parziali", [](const PanelLimits& l) { return l.MaxPartials; }},
    {u"CDSet_Time_Uscite", [](const PanelLimits& l) { return l.allOutputs(); }},
    {u"CDSet_Time_Esclusione_Data", [](const PanelLimits& l) { return l.MaxExclusionPeriods; }},
    {u"CDSet_Phone", [](const PanelLimits& l) { return l.MaxPhones; }},
    {u"CDSet_ExpIngressi", [](const PanelLimits& l) { return l.MaxInputExpansions; }},
    {u"CDSet_ExpUscite", [](const PanelLimits& l) { return l.MaxOutputExpansions; }},
    {u"CDSet_Prese", [](const PanelLimits& l) { return l.MaxKeySockets; }},
    {u"CDSet_ExpRadio", [](const PanelLimits& l) { return l.MaxRadioExpansions; }},
    {u"CDSet_ExpGSM", [](const PanelLimits& l) { return l.MaxGsmModules; }},
    {u"CDSet_DeviceRadio", [](const PanelLimits& l) { return l.MaxRadioDevices; }},
    {u"CDSet_ContactID", [](const PanelLimits& l) { return l.MaxContactIdPhones; }},
    {u"CDSet_ContactID_Eventi", [](const PanelLimits& l) { return l.MaxContactIdSystemEvents; }},
    {u"CDSet_Tastiere", [](const PanelLimits& l) { return l.MaxKeypads; }},
    {u"CDSet_Messaggi", [](const PanelLimits&) { return VocabularyWordCount; }},
};

} // namespace

// For example, load(6) reads column 5: MaxOutputs becomes 1 and MaxAdaptations 4. A later load(1)
// sets MaxOutputs back to 5, but MaxAdaptations stays at 4, because type 1 holds kKeep there.
void PanelLimits::load(int typeCode)
{
    // Codes such as 0 or 13 return before any counter changes.
    if (typeCode < kFirstTypeCode || typeCode > kLastTypeCode)
        return;
    // Type code 12 gives column 11, the last index of byType.
    const auto column = static_cast<std::size_t>(typeCode - kFirstTypeCode);
    // Each row writes a different field, so the order of the rows does not change the result.
    for (const CounterRow& row : kCounters)
        if (row.byType[column] != kKeep)
            this->*row.counter = row.byType[column];
}

// Names are compared exactly, with case. For example, after load(6), CDSet_Uscite gives
// allOutputs() = 1 + 3 × 1 = 4.
std::optional<int> PanelLimits::insertLimit(QStringView tableName) const
{
    for (const InsertLimit& limit : kInsertLimits)
        if (limit.table == tableName)
            return limit.rows(*this);
    // Returned for any name not in kInsertLimits.
    return std::nullopt;
}

} // namespace kvr
