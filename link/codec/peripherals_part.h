#pragma once

#include "part_layout.h"

namespace kvr {

// Part 2: which peripherals are present, the sound options of keypads and key sockets and the
// LED assignments of the key sockets, as bit masks in one block of 60 bytes.
PartLayout peripheralsPart();

} // namespace kvr
