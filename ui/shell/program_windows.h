#pragma once

#include "link_boxes.h"

#include "datamodule/data_module_host.h"
#include "engine/link_state.h"
#include "main/main_window_dialogs.h"
#include "startup/startup_prompts.h"

#include <QMessageBox>
#include <QStringList>

#include <functional>
#include <memory>

namespace kvr {

class BlockCodec;
class PanelLink;
class TComSet;
class TDM;
class TForm1;
class TForm6;
class TForm_Anagrafica;
class TSendingDlg;
class TTypeCentral;
class TransferEngine;
class PaintInReplyWait;
class StatusFrameDisplay;

// Every window of the program and the panel link between them, made in the order the data
// module asks for them, each once, living until the program ends.
class ProgramWindows : public DataModuleHost
{
public:
    // `quit` ends the program with an exit code; `portNames` lists the serial ports the port
    // dialog offers.
    ProgramWindows(std::function<void(int)> quit, std::function<QStringList()> portNames);
    ~ProgramWindows() override;

    // The data module the windows show; set before it is started.
    void attach(TDM& dm);

    void createMainWindow() override;
    void createRegistryWindow() override;
    void createPortDialog() override;
    void createTraceWindow() override;
    void createProgressDialog() override;
    void createPanelModelDialog() override;

    void setMainWindowVisible(bool visible) override;
    void showRegistryWindow() override;
    void showCataloguePath(const QString& path) override;
    void showMessage(const QString& text) override;
    void showWarning(const QString& text) override;
    void redrawWirelessGrid() override {}

    TForm6* mainWindow() const { return main_.get(); }
    // The boxes of the start-up windows, the panel-model dialog's among them.
    StartupPrompts& prompts() { return prompts_; }

private:
    QString caption() const;
    QMessageBox::StandardButton boxWithoutIcon(const QString& text,
                                               QMessageBox::StandardButtons buttons);
    void connectLink();

    std::function<void(int)> quit_;
    std::function<QStringList()> portNames_;
    TDM* dm_ = nullptr;
    LinkState linkState_;
    DialogPrompts prompts_;
    MessageBoxDialogs mainDialogs_;
    LinkBoxes linkBoxes_;

    std::unique_ptr<TForm6> main_;
    std::unique_ptr<TForm_Anagrafica> registry_;
    std::unique_ptr<TComSet> comSet_;
    std::unique_ptr<TForm1> trace_;
    std::unique_ptr<TSendingDlg> sending_;
    std::unique_ptr<TTypeCentral> typeCentral_;

    std::unique_ptr<StatusFrameDisplay> statusFrame_;
    std::unique_ptr<PanelLink> link_;
    std::unique_ptr<BlockCodec> codec_;
    std::unique_ptr<TransferEngine> engine_;
    std::unique_ptr<PaintInReplyWait> paintInReplyWait_;
};

} // namespace kvr
