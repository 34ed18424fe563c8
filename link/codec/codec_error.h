#pragma once

#include "errors/error.h"

namespace kvr {

// A block that cannot be exchanged or decoded, with the text the transfer ends with.
class CodecError : public Error
{
public:
    using Error::Error;
};

} // namespace kvr
