#pragma once

namespace kvr {

class TDM;

// Binds every data rule to the table and field events that carry its handler name.
void installDataRules(TDM& dm);

} // namespace kvr
