#include "data_module.h"

#include "defaults/new_installation.h"
#include "panel/panel_models.h"

namespace kvr {

int TDM::GetPanelType() const
{
    const int index =
        PanelModelNames().indexOf(CDSet_Kelvaro.fieldByName(u"_TipoCentrale").asString());
    return index < 0 ? 0 : PanelModelCodes().at(index);
}

void TDM::SetPanelLimits(int typeCode)
{
    limits_.load(typeCode);
}

bool TDM::BeforeInsert(const Table& table) const
{
    const std::optional<int> limit = limits_.insertLimit(table.name());
    return !limit || table.recordCount() < *limit;
}

void TDM::AddDataSet(int modelIndex)
{
    createNewInstallation(*this, modelIndex);
}

} // namespace kvr
