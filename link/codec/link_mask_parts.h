#pragma once

namespace kvr {

class PartLayouts;

// The parts that carry a many-to-many link as one bit per pair: the inputs and the users linked
// to each output, and the inputs that belong to each partial.
void addLinkMaskParts(PartLayouts& layouts);

} // namespace kvr
