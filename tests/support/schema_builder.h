#pragma once

#include "dataset/table_def.h"

#include <vector>

namespace kvr::test {

// Short forms for writing small table definitions by hand in tests.
FieldDef field(const char* name, FieldType type, int size = 0);
FieldDef nested(const char* name, const char* table);
TableDef table(const char* name, std::vector<FieldDef> fields, const char* orderField = "");

} // namespace kvr::test
