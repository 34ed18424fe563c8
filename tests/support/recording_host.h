/*
 * Records every request a data module makes of its windows instead of showing anything. Window
 * creations are appended by name in call order, and messages and warnings are kept as lists.
 * Visibility, the registry window and the catalogue path keep only their last state, and wireless
 * grid redraws are counted. Tests read the fields afterwards to check what was asked, and in which
 * order.
 */
#pragma once

#include "datamodule/data_module_host.h"

#include <QStringList>

namespace kvr::test {

// Stands in for the program's windows and remembers what the data module asked of them.
struct RecordingHost : DataModuleHost
{
    // A window created twice appears twice, so tests can also check how many times each window was
    // made.
    QStringList created;
    QStringList messages;
    QStringList warnings;
    int wirelessRedraws = 0;
    bool mainWindowVisible = false;
    bool registryShown = false;
    QString cataloguePath;

    void createMainWindow() override { created << QStringLiteral("main"); }
    void createRegistryWindow() override { created << QStringLiteral("registry"); }
    void createPortDialog() override { created << QStringLiteral("port"); }
    void createTraceWindow() override { created << QStringLiteral("trace"); }
    void createProgressDialog() override { created << QStringLiteral("progress"); }
    void createPanelModelDialog() override { created << QStringLiteral("panel model"); }
    void setMainWindowVisible(bool visible) override { mainWindowVisible = visible; }
    void showRegistryWindow() override { registryShown = true; }
    void showCataloguePath(const QString& path) override { cataloguePath = path; }
    void showMessage(const QString& text) override { messages << text; }
    void showWarning(const QString& text) override { warnings << text; }
    void redrawWirelessGrid() override { ++wirelessRedraws; }
};

} // namespace kvr::test
