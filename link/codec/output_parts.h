#pragma once

namespace kvr {

class PartLayouts;
class Table;

// The panel's outputs: the board's 5 and 3 for each of 4 expansions.
constexpr int OutputSlots = 17;

// The slot of the table's current output in every block that places outputs by their number
// (`_ID`): the number less one. Row numbers are no guide, since an expansion that is off leaves
// a gap in the outputs' numbers. A number without a slot raises FieldError.
int outputSlot(Table& outputs);

// The parts that carry the per-output settings: function and auto-reset, pulse duration and
// polarity, operating condition and pulse delay, linked phones, message words.
void addOutputParts(PartLayouts& layouts);

} // namespace kvr
