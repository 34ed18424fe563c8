#pragma once

namespace kvr {

class PartLayouts;

// The parts that carry the weekly timer schedule: the timers' times, what each timer does to the
// partials, the users and the outputs, the exclusion periods with the warning time, and which
// periods suspend each timer on each day.
void addTimerParts(PartLayouts& layouts);

} // namespace kvr
