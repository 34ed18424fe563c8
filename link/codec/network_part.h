#pragma once

#include "part_layout.h"

namespace kvr {

// Part 51: the installation's network settings in five blocks: password, user, cloud server
// and path as texts, then the LAN addresses and the notification switches.
PartLayout networkPart();

} // namespace kvr
