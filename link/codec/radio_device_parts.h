#pragma once

#include <QString>

namespace kvr {

class PartLayouts;

// The parts that carry the wireless devices: their names, the types the panel has learnt, the
// signal and battery levels, the inputs each device feeds and the supervision values.
void addRadioDeviceParts(PartLayouts& layouts);

// Sets `name` to the name of input position `index` (0 to 4) of a wireless device of type
// `deviceType`. A type or a position that has no name leaves `name` as it was.
void GetRadioInputName(int deviceType, int index, QString& name);

} // namespace kvr
