/*
 * Maps input record numbers to rows of the expansions table, and reads or flips the _Enable flag
 * of those rows. There are two mappings. The label mapping counts expansions after the board
 * inputs. The switch mapping counts eight inputs per row from input 1 and always uses row 1 on
 * type 10. So the two can name different rows for the same input. The popup and switch functions
 * move the expansions table's current row within a ControlsDisabler scope, while inputNameLabel
 * reads by position and moves neither table.
 */
#include "inputs_expansion.h"

#include "grid/vocabulary_words.h"

#include "dataset/table.h"
#include "texts/lookup_lists.h"

#include <optional>

namespace kvr {

namespace {

constexpr int InputsPerExpansion = 8;
constexpr int TarnExpansions = 7; // type 10: inputs 61 to 64 belong to no expansion
constexpr int InputContactRadio = 6;

QVariant valueOf(const Table& table, int recNo, QStringView field)
{
    // Record numbers count from 1 and valueAt rows from 0, hence the minus one.
    return table.valueAt(recNo - 1, table.def().fieldIndex(field));
}

// `_Enable` of an expansion row; none when the table has no such row.
std::optional<bool> expansionEnabled(const Table& expansions, int row)
{
    // Row 0, which the label mapping gives for board inputs, lands here too, so such inputs get no
    // expansion suffix.
    if (row < 1 || row > expansions.recordCount())
        return std::nullopt;
    return valueOf(expansions, row, u"_Enable").toBool();
}

} // namespace

int boardInputCount(int panelType)
{
    switch (panelType) {
    case 10:
        return 4;
    case 11:
    case 12:
        return 8;
    default:
        return 0;
    }
}

int labelExpansionOf(int panelType, int inputRecNo)
{
    const int board = boardInputCount(panelType);
    if (board == 0 || inputRecNo <= board || inputRecNo > LabelledInputs)
        return 0;
    // On type 11 (8 board inputs), input 9 gives (9-8-1)/8+1 = 1, input 17 gives 2 and input 64
    // gives 55/8+1 = 7. On type 10 (4 board inputs), input 60 gives 55/8+1 = 7, while input 61
    // gives 8 and is cut to 0.
    const int expansion = (inputRecNo - board - 1) / InputsPerExpansion + 1;
    return panelType == 10 && expansion > TarnExpansions ? 0 : expansion;
}

int switchedExpansionOf(int panelType, int inputRecNo)
{
    if (panelType == 10)
        return 1;
    // On type 11, inputs 1 to 8 give 0, inputs 9 to 16 give 1 (8/8 to 15/8) and input 17 gives 2.
    const int expansion = (inputRecNo - 1) / InputsPerExpansion;
    return expansion >= 1 ? expansion : 0;
}

std::optional<ExpansionOffer> expansionOffer(const Table& inputs, Table& expansions,
                                             int panelType)
{
    const ControlsDisabler quiet(expansions);
    // The popup knows no panel without board inputs: any type but 10 has eight.
    const int input = inputs.recNo();
    // The bound is fixed here rather than taken from boardInputCount: every type but 10 treats its
    // first eight inputs as board inputs, even where boardInputCount says 0.
    const int lastBoardInput = panelType == 10 ? 4 : 8;
    // On type 10 an empty table does not stop here; it reaches the row check below with
    // recordCount 0 and yields no offer.
    if (input <= lastBoardInput || (panelType != 10 && expansions.isEmpty()))
        return ExpansionOffer{false, false};
    const int row = switchedExpansionOf(panelType, input);
    // No value means the caller leaves both commands as they were.
    if (row < 1 || row > expansions.recordCount())
        return std::nullopt;
    expansions.setRecNo(row);
    const bool enabled = expansions.fieldByName(u"_Enable").asBoolean();
    return ExpansionOffer{!enabled, enabled};
}

void switchExpansion(const Table& inputs, Table& expansions, int panelType, bool enable)
{
    const ControlsDisabler quiet(expansions);
    const int row = switchedExpansionOf(panelType, inputs.recNo());
    // An out-of-range row leaves the table unmoved and starts no edit.
    if (row >= 1 && row <= expansions.recordCount()) {
        expansions.setRecNo(row);
        expansions.edit();
        expansions.fieldByName(u"_Enable").setAsBoolean(enable);
    }
    // This posts whatever edit is open on the table, including one begun before the call when the
    // row was out of range.
    if (expansions.isEditing())
        expansions.post();
}

QString inputNameLabel(const Table& inputs, int inputRecNo, const Table& expansions,
                       int panelType)
{
    const QString words = messageWordsAt(inputs, inputRecNo - 1);
    const QString radio = lookupLists().InputContactTexts.value(InputContactRadio);
    // A radio input is labelled as such whatever its expansion's state; the comparison is by the
    // text of entry 6 of the contact list.
    if (valueOf(inputs, inputRecNo, u"_TipoIngresso").toString() == radio)
        return words + QStringLiteral(" (RADIO)");
    const std::optional<bool> enabled =
        expansionEnabled(expansions, labelExpansionOf(panelType, inputRecNo));
    // An input whose label row is 0 or missing from the table shows its words alone.
    if (!enabled)
        return words;
    return words + (*enabled ? QStringLiteral(" (Exp ON)") : QStringLiteral(" (Exp OFF)"));
}

} // namespace kvr
