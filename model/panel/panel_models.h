#pragma once

#include <QList>
#include <QStringList>

namespace kvr {

// The panel models an installation can be made for, after an empty entry 0. An installation
// stores the name in `_TipoCentrale` and the type code at the same index in `_IDCentrale`.
const QStringList& PanelModelNames();
const QList<int>& PanelModelCodes(); // 0, 10, 11, 12

} // namespace kvr
