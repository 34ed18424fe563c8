#pragma once

#include "datamodule/data_module_host.h"

#include <QMainWindow>

#include <memory>

namespace kvr {

// The program's windows as the data module sees them while it starts.
class ProgramWindows : public DataModuleHost
{
public:
    ProgramWindows();
    ~ProgramWindows() override;

    QMainWindow* mainWindow() const { return mainWindow_.get(); }

    void createMainWindow() override;
    void createRegistryWindow() override {}
    void createPortDialog() override {}
    void createTraceWindow() override {}
    void createProgressDialog() override {}
    void createPanelModelDialog() override {}

    void setMainWindowVisible(bool visible) override;
    void showRegistryWindow() override {}
    void showCataloguePath(const QString& path) override;
    void showMessage(const QString& text) override;
    void showWarning(const QString& text) override;
    void redrawWirelessGrid() override {}

private:
    std::unique_ptr<QMainWindow> mainWindow_;
};

} // namespace kvr
