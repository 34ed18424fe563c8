#pragma once

#include "datamodule/configuration_tables.h"
#include "dataset/table.h"
#include "panel/panel_limits.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace kvr::test {

// Only the named tables of the catalogue, as the catalogue defines them, for a codec test that
// needs no more: a table is nested in its parent when the parent is named too, else it owns its
// rows. No data rule is bound. Any other table raises DatasetError, as the data module does for
// a name it does not know.
class SomeTables : public ConfigurationTables
{
public:
    explicit SomeTables(const QStringList& names, int panelType = 10);

    Table& table(QStringView name) override;
    int GetPanelType() const override { return panelType_; }
    const PanelLimits& panelLimits() const override { return limits_; }

private:
    std::vector<std::unique_ptr<Table>> tables_;
    int panelType_;
    PanelLimits limits_;
};

} // namespace kvr::test
