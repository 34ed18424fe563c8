/*
 * Builds the translations the parts share between a field's text and its byte. A position form
 * pairs each text with its place in the list; a letter form pairs it with the letter at the same
 * index of a parallel list. Fallbacks are indices into the lists, or std::nullopt to keep the
 * field.
 */
#include "part_translations.h"

#include "texts/lookup_lists.h"
#include "texts/ring_pause_texts.h"
#include "texts/shared_texts.h"

namespace kvr {

namespace {

constexpr std::uint8_t NotInList = 0xFF;
// Index of "-" in the timer letters, used both for an unread letter and an unsent text.
constexpr int Unassigned = 2; // the timer actions' "NON ASSEGNATO" and "-"

const QStringList& callTypeLetters()
{
    // Index 0, "-", is the fallback both call-type forms use for an unknown text.
    static const QStringList letters = {"-", "S", "V", "T"};
    return letters;
}

LetterForm timerActions(const QStringList& texts)
{
    static const QStringList letters = {"0", "1", "-"};
    return {texts, letters, Unassigned, Unassigned, Match::Exact};
}

} // namespace

PositionForm balanceTypes()
{
    return {lookupLists().BalanceTexts16};
}

PositionForm lineTamperTypes()
{
    return {LineTamperTypes(), NotInList, Match::IgnoringCase, std::nullopt};
}

PositionForm commPriorities()
{
    return {CommPriorityNames(), NotInList, Match::IgnoringCase, std::nullopt};
}

PositionForm ringPauses()
{
    return {RingPauseTexts(), NotInList, Match::IgnoringCase, std::nullopt};
}

LetterForm inputFunctions()
{
    return {lookupLists().InputFunctionTexts, lookupLists().InputFunctionCodes};
}

LetterForm sirens()
{
    return {lookupLists().SirenTexts, lookupLists().SirenCodes};
}

LetterForm inputCallTypes()
{
    // Both fallbacks are index 0, "-"; eventCallTypes passes std::nullopt instead, so an unknown
    // letter keeps the field.
    return {CallTypeNames(), callTypeLetters(), 0, 0};
}

LetterForm eventCallTypes()
{
    return {CallTypeNames(), callTypeLetters(), std::nullopt, 0};
}

LetterForm outputFunctions()
{
    return {lookupLists().OutputFunctionTexts7, lookupLists().OutputFunctionCodes7, std::nullopt,
            0};
}

LetterForm polarities()
{
    return {lookupLists().PolarityTexts, lookupLists().PolarityCodes, 0, 0};
}

LetterForm outputConditions()
{
    return {lookupLists().OutputConditionTexts1, lookupLists().OutputConditionCodes1, std::nullopt,
            0};
}

LetterForm userPrivileges()
{
    // Each letter pairs with the text at its index; fallback 0 is the space.
    static const QStringList letters = {" ", "I", "R", "M", "U", "P", "C", "H"};
    return {UserPrivilegeTexts(), letters, 0, 0};
}

LetterForm userTimerActions()
{
    return timerActions(UserTimerActions());
}

LetterForm outputTimerActions()
{
    return timerActions(OutputTimerActions());
}

} // namespace kvr
