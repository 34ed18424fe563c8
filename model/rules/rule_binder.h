#pragma once

#include "dataset/field.h"
#include "dataset/table.h"

#include <functional>
#include <vector>

namespace kvr {

class ConfigurationTables;
class DataModuleHost;

// What the data rules reach besides the field that changed: the installation's tables, the
// windows that show their warnings, and whether a transfer is writing received values. It must
// outlive the tables the rules are bound to.
struct RuleContext
{
    ConfigurationTables& tables;
    DataModuleHost& host;
    std::function<bool()> transferActive;
};

// Binds the rules to the events of a set of tables, by the handler names the tables carry. A
// name that no table of the catalogue carries throws DatasetError when it is bound: a misspelt
// name would otherwise leave its rule unbound, silently.
class RuleBinder
{
public:
    RuleBinder(const std::vector<Table*>& tables, RuleContext& context)
        : tables_(tables), context_(context)
    {}

    void bindChangeHandler(const QString& name, const Field::ChangeHandler& handler) const;
    void bindDeleteHandler(const QString& name, const Table::DeleteHandler& handler) const;
    RuleContext& context() const { return context_; }

private:
    const std::vector<Table*>& tables_;
    RuleContext& context_;
};

} // namespace kvr
