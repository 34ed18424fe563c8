#pragma once

#include <vector>

namespace kvr {

class Table;
struct RuleContext;

// Binds every data rule to the events of `tables` that carry its handler name. The rules reach
// the other tables through the context, when they run: a set of tables without one a rule needs
// fails only when that rule runs.
void installDataRules(const std::vector<Table*>& tables, RuleContext& context);

} // namespace kvr
