#pragma once

#include <QString>

namespace kvr {

// What the data module needs of the program's windows while it starts, without knowing them.
class DataModuleHost
{
public:
    virtual ~DataModuleHost() = default;

    // Made in this order while the data module starts.
    virtual void createMainWindow() = 0;
    virtual void createRegistryWindow() = 0;
    virtual void createPortDialog() = 0;
    virtual void createTraceWindow() = 0;
    virtual void createProgressDialog() = 0;
    virtual void createPanelModelDialog() = 0;

    virtual void setMainWindowVisible(bool visible) = 0;
    virtual void showRegistryWindow() = 0;
    virtual void showCataloguePath(const QString& path) = 0;

    // A plain message box with an OK button.
    virtual void showMessage(const QString& text) = 0;
    // A warning box with an OK button.
    virtual void showWarning(const QString& text) = 0;

    // The wireless devices grid shows the radio zones; it is redrawn when one is added.
    virtual void redrawWirelessGrid() = 0;
};

} // namespace kvr
