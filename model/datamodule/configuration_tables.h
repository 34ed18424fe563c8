#pragma once

#include <QStringView>

namespace kvr {

class Table;
struct PanelLimits;

// The current installation's tables as the block codec and the data rules reach them: by name,
// with the installation's panel model. The data module gives all of them; a test may give only
// the few a part touches.
class ConfigurationTables
{
public:
    virtual ~ConfigurationTables() = default;

    // Throws DatasetError for a table that is not there.
    virtual Table& table(QStringView name) = 0;
    // The type code of the current installation's model.
    virtual int GetPanelType() const = 0;
    // The capacity limits loaded for that model.
    virtual const PanelLimits& panelLimits() const = 0;
};

} // namespace kvr
