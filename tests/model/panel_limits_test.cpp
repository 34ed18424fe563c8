/*
 * Checks PanelLimits, which holds the panel's counters and fills them from a column chosen by a
 * type code. A column may leave cells open: a load writes only the cells it fills, and the rest
 * keep what the initial values or an earlier load left. insertLimit then turns the loaded counters
 * into the row limit of a table named exactly, or into no limit at all. Each test builds fresh
 * limits and loads its codes in the order given.
 */
#include "panel/panel_limits.h"
#include "schema/catalogue_schema.h"

#include <gtest/gtest.h>

#include <QSet>

#include <array>
#include <climits>

using namespace kvr;

namespace {

using Counters = std::array<int, 25>;

// The counters in the order of the columns below.
Counters countersOf(const PanelLimits& l)
{
    // The order must match the columns of kInitial and kColumns, because the tests compare whole
    // arrays.
    return {
        l.MaxUsers,           l.MaxBoardInputs,  l.MaxOutputs,         l.MaxInputs,
        l.MaxAdaptations,     l.MaxPhones,       l.MaxInputExpansions, l.MaxOutputExpansions,
        l.MaxRadioExpansions, l.MaxGsmModules,   l.MaxLanModules,      l.MaxKeypads,
        l.MaxKeySockets,      l.MaxSocketLeds,   l.MaxPartials,        l.MaxPrograms,
        l.MaxGroups,          l.MaxRadioDevices, l.MaxContactIdPhones, l.MaxContactIdSystemEvents,
        l.MaxSystemEvents,    l.MaxDays,         l.MaxTimersPerDay,    l.MaxExclusionPeriods,
        l.MaxFptCodes};
}

struct TypeColumn
{
    int typeCode;
    // A value equal to kInitial may be an open cell and not a written one; only loading over
    // another column tells them apart.
    Counters counters; // after loading the code into counters that hold the initial values
};

// clang-format off
//  users board outs ins adapt phones inExp outExp radioExp gsm lan keypads sockets leds
//  partials programs groups radioDev cidPhones cidSys sysEv days timers excl fpt
const Counters kInitial = {64, 8, 5, 64, 8, 8, 7, 4, 2, 1, 1, 8, 8, 8, 8, 8, 4, 64, 8, 23, 16, 7, 8, 8, 15};
// Codes 0 and 13 lie outside 1 to 12, so they leave every counter at its initial value.
const TypeColumn kColumns[] = {
    {0,  kInitial},
    {1,  {64, 8, 5, 64, 8, 8, 7, 4, 2, 1, 1, 8, 8, 8, 8, 8, 4, 64, 8, 23, 16, 7, 8, 8, 15}},
    {2,  {32, 8, 5, 24, 8, 8, 2, 1, 1, 1, 1, 4, 4, 4, 4, 4, 4, 32, 8, 23, 16, 7, 4, 8, 15}},
    {3,  {64, 8, 5, 64, 8, 8, 7, 4, 2, 1, 1, 8, 8, 8, 8, 8, 4, 64, 8, 24, 18, 7, 8, 8, 15}},
    {4,  {32, 8, 5, 24, 8, 8, 2, 1, 1, 1, 1, 4, 4, 4, 4, 4, 4, 32, 8, 24, 18, 7, 4, 8, 15}},
    {5,  {32, 4, 5, 12, 8, 8, 1, 1, 1, 1, 1, 4, 4, 4, 4, 4, 4, 32, 8, 24, 18, 7, 4, 8, 15}},
    {6,  {32, 4, 1, 12, 4, 8, 1, 1, 2, 1, 1, 4, 4, 4, 4, 4, 4, 64, 8, 28, 23, 7, 4, 8, 15}},
    {7,  {64, 8, 5, 64, 8, 8, 7, 4, 2, 1, 1, 8, 8, 8, 8, 8, 4, 64, 8, 23, 16, 7, 8, 8, 15}},
    {8,  {32, 8, 5, 24, 8, 8, 2, 1, 1, 1, 1, 4, 4, 4, 4, 4, 4, 32, 8, 23, 16, 7, 4, 8, 15}},
    {9,  {32, 8, 2, 24, 8, 8, 2, 1, 2, 1, 1, 4, 4, 4, 4, 4, 4, 64, 8, 28, 23, 7, 4, 8, 15}},
    {10, {32, 4, 5, 12, 4, 8, 1, 1, 2, 1, 1, 4, 4, 4, 4, 4, 4, 64, 8, 28, 23, 7, 4, 8, 15}},
    {11, {32, 8, 5, 24, 8, 8, 2, 1, 2, 1, 1, 4, 4, 4, 4, 4, 4, 64, 8, 28, 23, 7, 4, 8, 15}},
    {12, {64, 8, 5, 64, 8, 8, 7, 4, 2, 1, 1, 8, 8, 8, 8, 8, 4, 64, 8, 28, 23, 7, 8, 8, 15}},
    {13, kInitial},
};
// clang-format on

PanelLimits loaded(std::initializer_list<int> typeCodes)
{
    // Each code is loaded over the result of the one before it. The last code's filled cells win,
    // and its open cells keep the earlier values.
    PanelLimits limits;
    for (const int code : typeCodes)
        limits.load(code);
    return limits;
}

} // namespace

TEST(PanelLimits, EachTypeCodeLoadsItsColumn)
{
    EXPECT_EQ(countersOf(PanelLimits()), kInitial) << "before any load";
    for (const TypeColumn& column : kColumns)
        EXPECT_EQ(countersOf(loaded({column.typeCode})), column.counters)
            << "type code " << column.typeCode;
}

TEST(PanelLimits, OpenCellsKeepWhatAnEarlierLoadLeft)
{
    // Worked case: code 10 writes 4 adaptations. Code 1 leaves that cell open, so it stays 4,
    // while code 1's filled users cell writes 64 over code 10's 32.
    const PanelLimits afterTarn = loaded({10, 1});
    EXPECT_EQ(afterTarn.MaxAdaptations, 4);
    EXPECT_EQ(afterTarn.MaxLanModules, 1);
    EXPECT_EQ(afterTarn.MaxUsers, 64) << "the filled cells of code 1 are written";
    EXPECT_EQ(afterTarn.MaxBoardInputs, 8);

    // Code 6 writes 4 adaptations, and codes 1 to 5, 7 and 8 leave that cell open.
    for (const int code : {1, 2, 3, 4, 5, 7, 8})
        EXPECT_EQ(loaded({6, code}).MaxAdaptations, 4) << "type code " << code;
    EXPECT_EQ(loaded({6, 9}).MaxAdaptations, 8) << "code 9 fills the cell";
}

TEST(PanelLimits, CodesOutsideOneToTwelveChangeNothing)
{
    const Counters gorm = countersOf(loaded({12}));
    const Counters tarn = countersOf(loaded({10}));
    // The extremes of int are loaded too, and like 0 they must change nothing.
    for (const int code : {0, 13, -1, 99, INT_MIN, INT_MAX}) {
        EXPECT_EQ(countersOf(loaded({12, code})), gorm) << "type code " << code;
        EXPECT_EQ(countersOf(loaded({10, code})), tarn) << "type code " << code;
    }
}

TEST(PanelLimits, InsertLimitsFollowTheLoadedCounters)
{
    struct Case
    {
        const char* table;
        int typeCode;
        std::optional<int> limit;
    };
    // The limits follow the counters. Outputs are MaxOutputs plus three per output expansion: code
    // 10 gives 5 + 3 × 1 = 8 and code 9 gives 2 + 3 × 1 = 5. Inputs follow MaxBoardInputs, and
    // messages stay at 187 for each code tried. Table names must match exactly, so a trailing
    // space or lower case gets no limit.
    const Case cases[] = {
        {"CDSet_Uscite", 12, 17}, // 5 board outputs + 3 × 4 expansions
        {"CDSet_Time_Uscite", 12, 17},
        {"CDSet_Uscite", 10, 8},
        {"CDSet_Uscite", 9, 5},
        {"CDSet_Ingressi", 10, 4}, // board inputs, not all inputs
        {"CDSet_Ingressi", 12, 8},
        {"CDSet_ContactID_Eventi", 10, 28},
        {"CDSet_ContactID_Eventi", 1, 23},
        {"CDSet_Time_Utenti", 10, 32},
        {"CDSet_Time_Parziali", 12, 8},
        {"CDSet_Time_Timers", 11, 4},
        {"CDSet_Messaggi", 10, 187},
        {"CDSet_Messaggi", 12, 187},
        {"CDSet_Programmi", 12, std::nullopt},
        {"CDSet_Adattamento", 12, std::nullopt},
        {"CDSet_ExpIP", 12, std::nullopt},
        {"CDSet_Ingressi ", 12, std::nullopt},
        {"cdset_ingressi", 12, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loaded({c.typeCode}).insertLimit(QString::fromLatin1(c.table)), c.limit)
            << c.table << " with type code " << c.typeCode;
}

TEST(PanelLimits, ExactlyTwentyTwoTablesHaveAnInsertLimit)
{
    const QSet<QString> limited = {
        "CDSet_Ingressi",
        "CDSet_Uscite",
        "CDSet_Utenti",
        "CDSet_Parziali",
        "CDSet_Group",
        "CDSet_Time_Day",
        "CDSet_Time_Timers",
        "CDSet_Time_Utenti",
        "CDSet_Time_Parziali",
        "CDSet_Time_Uscite",
        "CDSet_Time_Esclusione_Data",
        "CDSet_Phone",
        "CDSet_ExpIngressi",
        "CDSet_ExpUscite",
        "CDSet_Prese",
        "CDSet_ExpRadio",
        "CDSet_ExpGSM",
        "CDSet_DeviceRadio",
        "CDSet_ContactID",
        "CDSet_ContactID_Eventi",
        "CDSet_Tastiere",
        "CDSet_Messaggi",
    };
    // Default limits are enough here, because only whether a limit exists is checked, for every
    // table of the catalogue.
    const PanelLimits limits;
    for (const TableDef& table : catalogueSchema().tables())
        EXPECT_EQ(limits.insertLimit(table.name).has_value(), limited.contains(table.name))
            << table.name.toStdString();
}
