/*
 * Builds only the named catalogue tables, in schema order. A table is nested in an already built
 * parent when that parent was named. Tables are looked up by name for codec tests. Data rules are
 * bound only on request, and only over the tables built here.
 */
#include "some_tables.h"

#include "dataset/dataset_error.h"
#include "rules/data_rules.h"
#include "rules/rule_binder.h"
#include "schema/catalogue_schema.h"

namespace kvr::test {

SomeTables::SomeTables(const QStringList& names, int panelType) : panelType_(panelType)
{
    limits_.load(panelType);
    // The schema lists every parent before the tables nested in it.
    const Schema& schema = catalogueSchema();
    // Parents come first in the schema, so a named parent is already in tables_ when its nested
    // tables are reached.
    for (const TableDef& def : schema.tables()) {
        if (!names.contains(def.name))
            continue;
        // Stays null when the parent was not named, which leaves the nested table owning its own
        // rows.
        Table* parent = nullptr;
        if (def.isNested()) {
            const QString& parentName = schema.table(def.parentTable).name;
            for (const auto& made : tables_)
                if (made->name() == parentName)
                    parent = made.get();
        }
        tables_.push_back(std::make_unique<Table>(def, parent, nullptr));
    }
}

SomeTables::~SomeTables() = default;

void SomeTables::bindDataRules(DataModuleHost& host)
{
    // The context is kept in rules_ so it outlives the installed rules; its callable here always
    // returns false.
    rules_ = std::make_unique<RuleContext>(RuleContext{*this, host, [] { return false; }});
    std::vector<Table*> built;
    for (const auto& made : tables_)
        built.push_back(made.get());
    installDataRules(built, *rules_);
}

Table& SomeTables::table(QStringView name)
{
    for (const auto& made : tables_)
        if (made->name() == name)
            return *made;
    // Names are compared exactly, and a name not built here raises DatasetError that quotes it.
    throw DatasetError(QStringLiteral("Table '%1' not found").arg(name));
}

} // namespace kvr::test
