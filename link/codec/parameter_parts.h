#pragma once

namespace kvr {

class PartLayouts;

// The parts of the installation's parameters: the general parameters with the panel clock, the
// phone numbers, the phones' options with the call parameters, the call types of the system
// events and the PSTN line.
void addParameterParts(PartLayouts& layouts);

} // namespace kvr
