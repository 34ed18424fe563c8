#pragma once

namespace kvr {

class Table;

// Ends any pending edit, then deletes the rows in view one after the other, each with its delete
// handler, until the table shows none. The views hear of it once, at the end.
void deleteAllRows(Table& table);

} // namespace kvr
