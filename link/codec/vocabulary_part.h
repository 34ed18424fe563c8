#pragma once

#include "part_layout.h"

namespace kvr {

// Part 52: the words of the vocabulary, four slots of 16 bytes per block in 47 blocks, read
// once the last block has arrived. The vocabulary is left on its first row.
PartLayout vocabularyPart();

} // namespace kvr
