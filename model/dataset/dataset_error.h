#pragma once

#include "errors/error.h"

namespace kvr {

// An operation on a table that cannot be carried out, with the message the user sees.
class DatasetError : public Error
{
public:
    using Error::Error;
};

} // namespace kvr
