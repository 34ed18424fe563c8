#include "configuration_part_layouts.h"

#include "input_parts.h"
#include "output_parts.h"

namespace kvr {

PartLayouts configurationPartLayouts()
{
    // Each group of parts adds its layouts here, e.g. addInputParts(layouts).
    PartLayouts layouts;
    addInputParts(layouts);
    addOutputParts(layouts);
    return layouts;
}

} // namespace kvr
