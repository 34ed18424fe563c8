#pragma once

#include "dataset/table_def.h"
#include "schema/schema.h"

#include <vector>

namespace kvr::test {

// A small catalogue shape, made by hand: the top table Sites has a field of every type, and the
// nested tables reach three levels below it:
//   Sites > Areas > Zones > Devices
//           Areas > Keypads        (beside Zones)
//   Sites > Week > Days            (Week holds no value of its own)
// The definitions come before the Schema fills them in, so that a test can change one.
std::vector<TableDef> miniSchemaTables();
Schema miniSchema();

} // namespace kvr::test
