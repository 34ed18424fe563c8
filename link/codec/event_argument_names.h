#pragma once

#include <QString>

#include <vector>

namespace kvr {

class ConfigurationTables;
class Table;

// The tables whose rows name the events' objects.
std::vector<Table*> eventArgumentTables(ConfigurationTables& tables);

// The name of the object an event concerns (partial, input, output, user, keypad, expansion,
// key socket, radio device or phone), by event id and argument: "---" for an event that
// concerns no object, empty when the argument names no row. Finding the row makes it the
// current row of its table.
QString eventArgumentName(ConfigurationTables& tables, int eventId, int argument);

} // namespace kvr
