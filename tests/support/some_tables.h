#pragma once

#include "datamodule/configuration_tables.h"
#include "dataset/table.h"
#include "panel/panel_limits.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace kvr {
class DataModuleHost;
struct RuleContext;
} // namespace kvr

namespace kvr::test {

// Only the named tables of the catalogue, as the catalogue defines them, for a codec test that
// needs no more: a table is nested in its parent when the parent is named too, else it owns its
// rows. Any other table raises DatasetError, as the data module does for a name it does not know.
class SomeTables : public ConfigurationTables
{
public:
    explicit SomeTables(const QStringList& names, int panelType = 10);
    ~SomeTables() override;

    // Binds the data rules to these tables, as the data module binds them to all of its own; a
    // rule that reaches a table not built here fails when it runs.
    void bindDataRules(DataModuleHost& host);

    Table& table(QStringView name) override;
    int GetPanelType() const override { return panelType_; }
    const PanelLimits& panelLimits() const override { return limits_; }

private:
    std::unique_ptr<RuleContext> rules_;
    std::vector<std::unique_ptr<Table>> tables_;
    int panelType_;
    PanelLimits limits_;
};

} // namespace kvr::test
