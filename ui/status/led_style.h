#pragma once

#include <QtGlobal>

namespace kvr {

// The shape and size of an LED.
enum class TLEDStyle : quint8
{
    LEDSmall,
    LEDLarge,
    LEDSqSmall,
    LEDSqLarge,
    LEDVertical,
    LEDHorizontal,
};

} // namespace kvr
