/*
 * Builds the complete set of part layouts. Each group of configuration parts registers its own
 * numbers, and three parts with a single layout each are then added by number.
 */
#include "configuration_part_layouts.h"

#include "contact_id_parts.h"
#include "input_parts.h"
#include "link_mask_parts.h"
#include "network_part.h"
#include "output_parts.h"
#include "parameter_parts.h"
#include "partition_parts.h"
#include "peripherals_part.h"
#include "radio_device_parts.h"
#include "timer_parts.h"
#include "user_parts.h"
#include "vocabulary_part.h"

namespace kvr {

PartLayouts configurationPartLayouts()
{
    // Each group of parts adds its layouts here, e.g. addInputParts(layouts).
    PartLayouts layouts;
    addInputParts(layouts);
    addOutputParts(layouts);
    addLinkMaskParts(layouts);
    addContactIdParts(layouts);
    addParameterParts(layouts);
    addTimerParts(layouts);
    addRadioDeviceParts(layouts);
    addPartitionParts(layouts);
    addUserParts(layouts);
    // Parts 2, 51 and 52 each have one layout and no group function, so their numbers are given
    // here directly.
    layouts.add(2, peripheralsPart());
    layouts.add(51, networkPart());
    layouts.add(52, vocabularyPart());
    return layouts;
}

} // namespace kvr
