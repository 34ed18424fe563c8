/*
 * Holds the transfer scripts, the steps each section runs, and the block count, progress caption
 * and skip rule of each panel part. TransferScripts looks a section up in a table that is built on
 * its first use. The engine then uses PartBlockCounts, PartCaptions and PartSkipped to decide,
 * part by part, how many exchanges a step needs or whether it needs any. Part numbers index the
 * Parts table, and every lookup is guarded by knownPart.
 */
#include "transfer_scripts.h"

#include "link_state.h"

#include <array>
#include <map>
#include <numeric>

namespace kvr {

namespace {

// One row of Parts, indexed by part number.
struct PartEntry
{
    // The block count on a panel type that PartBlockCounts does not special-case.
    int blocks;
    // The UTF-16 start of the part's progress lines; parts 0 and 1 have an empty one.
    const char16_t* caption;
};

// Part 32's count is the three-block one; the smaller panels are handled in PartBlockCounts.
constexpr std::array<PartEntry, PanelParts::Last + 1> Parts{{
    {1, u""},
    {3, u""},
    {1, u"Configuration: Periferal part:  "},
    {1, u"Configuration: Inputs Type part:  "},
    {1, u"Configuration: Inputs Function part:  "},
    {2, u"Configuration: Inputs Partials part:  "},
    {3, u"Configuration: Outputs linked part:  "},
    {8, u"Configuration: Phone associated part:  "},
    {8, u"Configuration: Message Inputs Part:  "},
    {1, u"Configuration: Siren part:  "},
    {1, u"Configuration: TimeIn part:  "},
    {1, u"Configuration: Autoesclusion Buzzer Test part:  "},
    {1, u"Configuration: Pulse Alarm part:  "},
    {1, u"Configuration: Outputs Function part:  "},
    {1, u"Configuration: Pulse Duaration Outputs part::  "},
    {1, u"Configuration: Function Cond. Outputs part::  "},
    {1, u"Configuration: Outputs Phones Linked part::  "},
    {3, u"Configuration: Message Outputs Part:  "},
    {3, u"Configuration: Outputs User Link part:  "},
    {1, u"Configuration: Outputs Zone Link part:  "},
    {1, u"Configuration: time out partial part:  "},
    {1, u"Configuration: Message partial part:  "},
    {1, u"Configuration: Partial link part:  "},
    {1, u"Configuration: Message Group part:  "},
    {16, u"Configuration: User Name part:  "},
    {1, u"Configuration: User Partial linked part:  "},
    {1, u"Configuration: User Groups linked part:  "},
    {1, u"Configuration: User Privileges part:  "},
    {11, u"Configuration: User Code part:  "},
    {1, u"Configuration: Varie Parameters part:  "},
    {2, u"Configuration: Phone Numbers part:  "},
    {1, u"Configuration: Option Numbers part:  "},
    {3, u"Configuration: System Events part:  "},
    {2, u"Configuration: Phone Numbers ContactID part:  "},
    {1, u"Configuration: Parameters ContactID part:  "},
    {3, u"Configuration: Events Code ContactID part:  "},
    {2, u"Configuration: Events Events Numbers Link part:  "},
    {16, u"Configuration: Device Radio Name part:  "},
    {1, u"Configuration: Device Radio Type part:  "},
    {1, u"Configuration: Device Radio Level part:  "},
    {8, u"Configuration: Device Radio associated part:  "},
    {1, u"Configuration: Device Radio Supervision part:  "},
    {2, u"Configuration: Timer bands part:  "},
    {7, u"Configuration: Timer Partials Link part:  "},
    {56, u"Configuration: Timer Users Link part:  "},
    {56, u"Configuration: Timer Outputs Link part:  "},
    {1, u"Configuration: Timer Holiday part:  "},
    {1, u"Configuration: Timer Holiday Link part:  "},
    {1, u"Configuration: PSTN part:  "},
    {6, u"Configuration: Contact ID (4+2) part:  "},
    {143, u"Log Events Part:  "},
    {5, u"Configuration: Network Parameters part:  "},
    {47, u"Configuration: Messages List part:  "},
}};

// Every part from 0 to PanelParts::Last in order, with `leftOut` removed if given, then
// StepFinish. For example, everyPartBut(50) gives 0 to 49, then 51 to Last, then StepFinish.
std::vector<int> everyPartBut(std::optional<int> leftOut)
{
    std::vector<int> steps(PanelParts::Last + 1);
    std::iota(steps.begin(), steps.end(), 0);
    if (leftOut)
        std::erase(steps, *leftOut);
    steps.push_back(StepFinish);
    return steps;
}

// Built once, on the first call, and shared by every caller afterwards. A section missing from the
// table, such as 13 or 15, has no script. Most scripts start with steps 0 and 1 before their own
// parts. Sections 5 and 12 run the same script.
const std::map<int, std::vector<int>>& scripts()
{
    static const std::map<int, std::vector<int>> table{
        {0, {0, 1, 24, 25, 26, 27, 28, StepFinish}},
        {1, {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 40, 52, StepFinish}},
        {2, {0, 1, 2, 6, 13, 14, 15, 16, 17, 18, 52, StepFinish}},
        {3, {0, 1, 2, StepFinish}},
        {4, {0, 1, 28, 30, 31, StepFinish}},
        {5, {0, 1, 29, StepFinish}},
        {6, {0, 1, 19, 20, 21, 52, StepFinish}},
        {7, {0, 1, 22, 23, 52, StepFinish}},
        {8, {0, 1, 3, 37, 38, 39, 40, 41, StepFinish}},
        {9, {0, 1, 32, StepFinish}},
        {10, {0, 1, 33, 34, 35, 36, 48, 49, StepFinish}},
        {11, {0, 1, 42, 43, 44, 45, 46, 47, StepFinish}},
        {12, {0, 1, 29, StepFinish}},
        {14, {0, 1, 48, StepFinish}},
        {16, {0, 1, 51, StepFinish}},
        {17, {0, 1, 52, StepFinish}},
        {SectionMonitor, {1, StepFinish}},
        {SectionStop, {StepFinish, StepFinish}},
        {SectionEventLog, {0, 1, 50, StepFinish}},
        {SectionReadAll, everyPartBut(std::nullopt)},
        {SectionWriteAll, everyPartBut(50)},
    };
    // Callers receive a copy through TransferScripts, so the table itself is never changed.
    return table;
}

// Keeps every lookup inside the Parts array, so negative or too-large part numbers never index it.
bool knownPart(int part)
{
    return part >= 0 && part <= PanelParts::Last;
}

} // namespace

// Returns the section's steps by value, or nullopt when the table has no entry for the section.
std::optional<std::vector<int>> TransferScripts(int section)
{
    const auto found = scripts().find(section);
    if (found == scripts().end())
        return std::nullopt;
    return found->second;
}

// For example, part 32 on panel type 7 has 2 blocks, while on panel type 3 it keeps the table's 3.
// An unknown part has 0 blocks, so no exchange is made for it.
int PartBlockCounts(int part, int panelType)
{
    if (!knownPart(part))
        return 0;
    if (part == 32 && (panelType == 1 || panelType == 2 || panelType == 7 || panelType == 8))
        return 2;
    return Parts[part].blocks;
}

// An unknown part gets an empty caption instead of an out-of-range read.
QString PartCaptions(int part)
{
    return knownPart(part) ? QString::fromUtf16(Parts[part].caption) : QString();
}

// Parts 48 and 49 are exchanged only on panel types 3 to 6 and 9 to 12; on type 7, for example,
// they are skipped. Part 50 is skipped only when `direction` is 1. No other part is ever skipped.
bool PartSkipped(int part, int panelType, int direction)
{
    if (part == 48 || part == 49)
        return !((panelType >= 3 && panelType <= 6) || (panelType >= 9 && panelType <= 12));
    return part == 50 && direction == 1;
}

} // namespace kvr
