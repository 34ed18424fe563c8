#pragma once

#include "schema.h"

namespace kvr {

// The schema of the catalogue: the installations table and the 37 tables nested in it.
const Schema& catalogueSchema();

} // namespace kvr
