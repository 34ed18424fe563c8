#pragma once

#include <QString>

namespace kvr {

class Table;

// Orders the table by one field, ascending the first time and then alternately descending and
// ascending, through the indexes "<field>__IdxA" and "<field>__IdxD", made when first needed and
// kept with the table. False, with nothing changed, for a field the table lacks or one whose
// values cannot be ordered (memo texts, nested tables).
bool SortByField(Table& table, const QString& fieldName);

} // namespace kvr
