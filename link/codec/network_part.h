#pragma once

#include "part_layout.h"

namespace kvr {

// Part 51: the installation's network settings in five blocks: password, user, cloud server
// and path as texts, then the LAN addresses and the notification switches.
PartLayout networkPart();

// The most characters a text of the part carries: one block of 64 bytes. The catalogue holds
// longer server names and paths than the panel keeps.
constexpr int NetworkTextCharacters = 64;

} // namespace kvr
