#pragma once

namespace kvr {

class PartLayouts;

// The parts of the partials and groups: the partials' exit times and message words, the
// partials each group holds, the groups' message words.
void addPartitionParts(PartLayouts& layouts);

} // namespace kvr
