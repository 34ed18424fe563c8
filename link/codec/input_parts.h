#pragma once

namespace kvr {

class PartLayouts;

// The parts that carry the per-input settings: types, functions, partials and linked user,
// call types, message words, siren, entry time, options with the adaptation values, pulses.
void addInputParts(PartLayouts& layouts);

} // namespace kvr
