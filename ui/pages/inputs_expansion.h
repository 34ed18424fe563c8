#pragma once

#include <QString>

#include <optional>

namespace kvr {

class Table;

// The inputs on the panel's board come first; every eight inputs after them belong to one input
// expansion, a row of CDSet_ExpIngressi counted from 1.

// The inputs whose names report their expansion, from 1.
inline constexpr int LabelledInputs = 64;

// 4 board inputs on type 10, 8 on types 11 and 12, none on any other type.
int boardInputCount(int panelType);

// The expansion row an input's label reports, by the input's record number: 0 for a board
// input, for the inputs past the last expansion and on any other type.
int labelExpansionOf(int panelType, int inputRecNo);

// The expansion row the "Attiva"/"Disattiva" commands switch for an input: row 1 whatever the
// input on type 10; else one row per eight inputs, 0 for the first eight.
int switchedExpansionOf(int panelType, int inputRecNo);

// The expansion popup of an input (PopupMenu2Popup): "Attiva" is offered when the current
// input's expansion is off, "Disattiva" when it is on, neither on a board input; where the
// expansion cannot be told the offer stays as it was. CDSet_ExpIngressi is left on the row it
// tested.
struct ExpansionOffer
{
    bool switchOn;
    bool switchOff;
};
std::optional<ExpansionOffer> expansionOffer(const Table& inputs, Table& expansions,
                                             int panelType);

// "Attiva" (true) or "Disattiva" (false) on the expansion of the current input.
void switchExpansion(const Table& inputs, Table& expansions, int panelType, bool enable);

// What the `_Nome` cell of the input at `inputRecNo` shows on the pages that report its
// expansion: its message words, followed by " (RADIO)" for a radio input, else, past the board
// inputs, by the state of its expansion. `expansions` is CDSet_ExpIngressi; neither table moves.
QString inputNameLabel(const Table& inputs, int inputRecNo, const Table& expansions,
                       int panelType);

} // namespace kvr
