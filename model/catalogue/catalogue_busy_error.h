#pragma once

#include "catalogue_error.h"

namespace kvr {

// The catalogue file stayed locked by another program for longer than a connection waits.
class CatalogueBusyError : public CatalogueError
{
public:
    using CatalogueError::CatalogueError;
};

} // namespace kvr
