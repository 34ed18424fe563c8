/*
 * Gives the data module a host whose window, message and redraw hooks shown here all do nothing,
 * so a TDM can be created, filled and saved with no window opened. Messages and warnings are
 * dropped, so a benchmark learns of failure only from return values.
 */
#pragma once

#include "datamodule/data_module_host.h"

namespace kvr::bench {

// No windows: the benchmarks measure the catalogue alone.
struct QuietHost : DataModuleHost
{
    void createMainWindow() override {}
    void createRegistryWindow() override {}
    void createPortDialog() override {}
    void createTraceWindow() override {}
    void createProgressDialog() override {}
    void createPanelModelDialog() override {}
    void setMainWindowVisible(bool) override {}
    void showRegistryWindow() override {}
    void showCataloguePath(const QString&) override {}
    void showMessage(const QString&) override {}
    void showWarning(const QString&) override {}
    void redrawWirelessGrid() override {}
};

} // namespace kvr::bench
