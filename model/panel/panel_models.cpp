/*
 * Two parallel lists, each built once on first use; the name at index i goes with the code at
 * index i, and entry 0 is empty.
 */
#include "panel_models.h"

namespace kvr {

const QStringList& PanelModelNames()
{
    static const QStringList names = {
        QString(),
        QStringLiteral("MODEL TARN V2"),
        QStringLiteral("MODEL FELD V2"),
        QStringLiteral("MODEL GORM V2"),
    };
    return names;
}

const QList<int>& PanelModelCodes()
{
    static const QList<int> codes = {0, 10, 11, 12};
    return codes;
}

} // namespace kvr
