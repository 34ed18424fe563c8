#include "data_module.h"

#include "data_module_host.h"
#include "defaults/default_codes.h"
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
    const DefaultCodes codes = defaultCodes();
    createNewInstallation(*this, modelIndex, codes);
    // Told when the values are first met, not again at every new installation; values the user
    // has changed since are told anew.
    if (!codes.refused.isEmpty() && codes.refused != toldRefusedCodes_)
        host_.showWarning(refusedDefaultCodesText(codes.refused));
    toldRefusedCodes_ = codes.refused;
}

} // namespace kvr
