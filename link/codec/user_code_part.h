#pragma once

#include "part_layout.h"

namespace kvr {

// The users' codes, then the installer's and the reset code. A write sends the codes as the
// catalogue holds them and changes nothing there: an installer or reset code whose length is not
// the installation's code length is refused before the first block.
PartLayout userCodePart();

} // namespace kvr
