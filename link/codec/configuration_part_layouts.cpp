#include "configuration_part_layouts.h"

namespace kvr {

PartLayouts configurationPartLayouts()
{
    // Each group of parts adds its layouts here, e.g. addInputParts(layouts).
    PartLayouts layouts;
    return layouts;
}

} // namespace kvr
