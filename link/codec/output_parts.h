#pragma once

namespace kvr {

class PartLayouts;

// The parts that carry the per-output settings: function and auto-reset, pulse duration and
// polarity, operating condition and pulse delay, linked phones, message words.
void addOutputParts(PartLayouts& layouts);

} // namespace kvr
