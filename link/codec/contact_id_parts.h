#pragma once

namespace kvr {

class PartLayouts;

// The parts that carry the reporting to alarm receiving centres: the receivers' numbers, their
// account codes with the Contact ID call parameters, each event's Contact ID code and receivers,
// and the codes of the 4+2 format.
void addContactIdParts(PartLayouts& layouts);

} // namespace kvr
