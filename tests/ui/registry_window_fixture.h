/*
 * Builds the registry window lazily on the inherited data module and wires every command the
 * window takes to lambdas. Those lambdas log each question or message into lists, track the main
 * window's visibility, enabling, caption and close count, and return answers kept in fields. A
 * test sets the answer fields before the action that asks, then reads the lists. The window exists
 * only after the first registry() call, so data sets added to dm beforehand are already there when
 * it is built. TearDown destroys the window before the base teardown runs.
 */
#pragma once

#include "support/new_installation_fixture.h"

#include "registry/registry_window.h"

#include <QGroupBox>
#include <QPushButton>

#include <memory>
#include <optional>

namespace kvr::test {

// A registry window on a real catalogue in a temporary folder, with commands that record what
// the registry asks of the rest of the program and answer its questions.
class RegistryWindowTest : public NewInstallationTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first, so the inherited dm is ready before registry() hands it to
        // the window.
        NewInstallationTest::SetUp();
        commands.askPanelModel = [this] { asked << QStringLiteral("panel model"); };
        // Each question is logged by name in asked before its answer field is returned, so a test
        // can check both that it was asked and in what order.
        commands.confirmDeletion = [this] {
            asked << QStringLiteral("deletion");
            return answerDeletion;
        };
        commands.showMessage = [this](const QString& text) { messages << text; };
        commands.setMainWindowVisible = [this](bool visible) { mainVisible = visible; };
        commands.enableMainWindow = [this](bool enabled) { mainEnabled = enabled; };
        // Showing the main window also marks it enabled, so after an open both flags read true.
        commands.showMainWindow = [this](const QString& caption) {
            mainVisible = true;
            mainEnabled = true;
            mainCaption = caption;
        };
        commands.prepareMainWindow = [this](int panelTypeId) { preparedFor << panelTypeId; };
        commands.askSaveBeforeExport = [this] {
            asked << QStringLiteral("save before export");
            return answerSaveBeforeExport;
        };
        // Both arguments are appended, so exportAsked grows by two entries per question, and
        // exportAnswer is returned unchanged, empty optional included.
        commands.askExportFileName = [this](const QString& folder, const QString& presetName) {
            exportAsked << folder << presetName;
            return exportAnswer;
        };
        commands.confirmQuit = [this] {
            asked << QStringLiteral("quit");
            return answerQuit;
        };
        commands.closeMainWindow = [this] { ++mainClosed; };
    }

    void TearDown() override
    {
        // The window is destroyed before the base teardown because it was built on dm, which comes
        // from the base fixture.
        window_.reset();
        NewInstallationTest::TearDown();
    }

    TForm_Anagrafica& registry()
    {
        // The window is built on the first call only, so a test may add data sets to dm first and
        // the construction sees them.
        if (!window_)
            window_ = std::make_unique<TForm_Anagrafica>(dm, QStringLiteral("caption"), commands);
        return *window_;
    }

    // Button_Crea, Button_Elimina, Button_Ok, GroupBox5, GroupBox6: enabled or not.
    static QList<bool> controls(const TForm_Anagrafica& window)
    {
        return {window.Button_Crea->isEnabled(), window.Button_Elimina->isEnabled(),
                window.Button_Ok->isEnabled(), window.GroupBox5->isEnabled(),
                window.GroupBox6->isEnabled()};
    }
    QList<bool> controls() { return controls(registry()); }

    TForm_Anagrafica::Commands commands;
    QStringList asked;
    QStringList messages;
    QStringList exportAsked;
    std::optional<QString> exportAnswer;
    QList<int> preparedFor;
    QString mainCaption;
    bool mainVisible = false;
    bool mainEnabled = false;
    // By default export is cancelled, deletion is confirmed and quitting is declined.
    SaveBeforeExport answerSaveBeforeExport = SaveBeforeExport::Cancel;
    bool answerDeletion = true;
    bool answerQuit = false;
    int mainClosed = 0;

private:
    std::unique_ptr<TForm_Anagrafica> window_;
};

} // namespace kvr::test
