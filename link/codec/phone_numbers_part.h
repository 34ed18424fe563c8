#pragma once

#include "part_layout.h"

#include <QStringView>

namespace kvr {

// Phone numbers in two gathered blocks of 64 bytes: rows 1 to 8 of `table`, in its order, each
// `_Tel` in a 16-byte slot at 16 × (row − 1) of the part. Read back, a number keeps only its
// digits and "+"; rows past the eighth are neither sent nor read.
PartLayout phoneNumbersPart(QStringView table);

} // namespace kvr
