#pragma once

#include "part_layout.h"

namespace kvr {

// The layouts of the configuration parts the codec exchanges through the common skeleton.
PartLayouts configurationPartLayouts();

} // namespace kvr
