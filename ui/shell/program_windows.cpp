/*
 * ProgramWindows builds the program's windows and the panel link when the data module calls its
 * create methods, and gives each window command lambdas that reach the other windows, the data
 * module and the link through `this`. attach must come first, since every lambda reads dm_.
 * createPanelModelDialog is the last create call: it runs connectLink, which builds the status
 * frame, link, codec, transfer engine and paint holder on the windows made before it. Until then,
 * any command that uses engine_, link_, comSet_ or trace_ points at nothing. The destructor takes
 * the link side down before the windows.
 */
#include "program_windows.h"

#include "codec/block_codec.h"
#include "datamodule/data_module.h"
#include "dialogs/com_set_dialog.h"
#include "dialogs/sending_dialog.h"
#include "engine/transfer_engine.h"
#include "kit/plain_box.h"
#include "main/main_window.h"
#include "paint_in_reply_wait.h"
#include "protocol/panel_link.h"
#include "registry/export_dialog.h"
#include "registry/first_pages.h"
#include "registry/main_window_shaping.h"
#include "registry/registry_window.h"
#include "startup/trace_window.h"
#include "startup/type_central.h"
#include "status/status_frame.h"
#include "status/status_frame_display.h"
#include "texts/main_window_texts.h"

#include <QMessageBox>

namespace kvr {

// main_ is still null here, so both box helpers get a lambda that reads the main window when a box
// is shown, not now; linkBoxes_ also gets a way to open the port dialog.
ProgramWindows::ProgramWindows(std::function<void(int)> quit,
                               std::function<QStringList()> portNames)
    : quit_(std::move(quit)), portNames_(std::move(portNames)),
      mainDialogs_([this] { return static_cast<QWidget*>(main_.get()); }),
      linkBoxes_([this] { return static_cast<QWidget*>(main_.get()); }, [this] { comSet_->show(); })
{}

ProgramWindows::~ProgramWindows()
{
    // The link drives the windows, so it goes first.
    paintInReplyWait_.reset();
    // The engine and the codec were built on the link, so both go before it; the status frame and
    // the windows then go by member destruction, in reverse order of declaration.
    engine_.reset();
    codec_.reset();
    link_.reset();
}

void ProgramWindows::attach(TDM& dm)
{
    // Only the pointer is kept; the data module must outlive these windows.
    dm_ = &dm;
}

QString ProgramWindows::caption() const
{
    // Before the main window exists, this is the program's caption; after it, whatever title
    // showMainWindow last set, so windows made later take that title.
    return main_ ? main_->windowTitle() : mainWindowTexts().windowCaption;
}

void ProgramWindows::createMainWindow()
{
    MainWindowCommands commands;
    // engine_ exists only once connectLink has run, so the main window must not start a transfer
    // or stop its timer before the panel-model dialog is made.
    commands.startTransfer = [this](int section, int direction) {
        engine_->StartTransfer(section, direction);
    };
    commands.stopTransferTimer = [this] { engine_->stopTimer(); };
    commands.showPortDialog = [this] { comSet_->show(); };
    commands.showRegistry = [this] { showRegistryWindow(); };
    commands.showTraceWindow = [this] { trace_->show(); };
    commands.saveCatalogue = [this] { dm_->Save(); };
    commands.closeCatalogue = [this] { return dm_->DataModuleDestroy(); };
    // The main window's quit ends the program with the same exit function the start-up uses.
    commands.quit = quit_;
    main_ = std::make_unique<TForm6>(linkState_, std::move(commands), mainDialogs_);
    // Reads a data source of the attached module, so attach must already have run.
    main_->setEventLogSource(dm_->dataSource(u"DataSource_Log"));
    main_->showPages(*dm_);
}

void ProgramWindows::createRegistryWindow()
{
    TForm_Anagrafica::Commands commands;
    commands.askPanelModel = [this] {
        typeCentral_->show();
        typeCentral_->raise(); // over the registry, which stays on top of the other windows
        typeCentral_->activateWindow();
    };
    commands.confirmDeletion = [this] {
        // Only Yes confirms; Cancel or closing the box gives false.
        return boxWithoutIcon(QStringLiteral("Eliminare la configurazione selezionata?"),
                              QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes;
    };
    commands.showMessage = [this](const QString& text) { boxWithoutIcon(text, QMessageBox::Ok); };
    commands.setMainWindowVisible = [this](bool visible) {
        main_->setVisible(visible);
        // The registry stays in front of the main window it keeps disabled, also where no
        // window manager honours its stay-on-top flag.
        if (registry_->isVisible())
            registry_->raise();
    };
    commands.enableMainWindow = [this](bool enabled) { main_->setEnabled(enabled); };
    // The title set here is what caption() returns from now on.
    commands.showMainWindow = [this](const QString& caption) {
        main_->setWindowTitle(caption);
        main_->setEnabled(true);
        main_->show();
    };
    commands.prepareMainWindow = [this](int panelTypeId) {
        shapeMainWindow(*main_, panelTypeId);
        showFirstPages(*main_);
        // The status frame may still show the panel of the installation open before.
        main_->components().get<TPannello>(u"Pannello1").clearStatus();
    };
    commands.askSaveBeforeExport = [this] { return askSaveBeforeExport(registry_.get()); };
    commands.askExportFileName = [this](const QString& folder, const QString& presetName) {
        return askExportFileName(registry_.get(), folder, presetName);
    };
    commands.confirmQuit = [this] {
        return boxWithoutIcon(QStringLiteral("Vuoi uscire da programma?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    commands.closeMainWindow = [this] { main_->close(); };
    // The registry takes its caption once, at creation: the main window's title at that moment.
    registry_ = std::make_unique<TForm_Anagrafica>(*dm_, caption(), std::move(commands));
}

// The registry's questions and messages: no icon, the program's caption, also once the main
// window's names an installation; the button pressed.
QMessageBox::StandardButton ProgramWindows::boxWithoutIcon(const QString& text,
                                                           QMessageBox::StandardButtons buttons)
{
    return showPlainBox(registry_.get(), mainWindowTexts().windowCaption, text, buttons);
}

void ProgramWindows::createPortDialog()
{
    // Both lambdas read link_, which connectLink makes later; the dialog may only connect or ask
    // about the port after that.
    comSet_ = std::make_unique<TComSet>(
        portNames_, caption(), [this] { return link_->connectPort(); },
        [this] { return link_->portOpen(); });
}

void ProgramWindows::createTraceWindow()
{
    trace_ = std::make_unique<TForm1>();
}

void ProgramWindows::createProgressDialog()
{
    // The progress dialog and the link share linkState_, so it shows the transfer's state as the
    // engine changes it.
    sending_ = std::make_unique<TSendingDlg>(caption(), linkState_);
}

void ProgramWindows::createPanelModelDialog()
{
    typeCentral_ = std::make_unique<TTypeCentral>(
        prompts_, [this](int modelIndex) { registry_->panelModelChosen(modelIndex); },
        [this] { registry_->panelModelCancelled(); });
    // Made last, so connectLink finds the main, port, trace and progress windows and the data
    // module in place.
    connectLink();
}

// The link stands once every window it drives exists.
void ProgramWindows::connectLink()
{
    // The status frame draws on the main window's component "Pannello1" and its Connect action, so
    // the main window's components must already be gathered.
    statusFrame_ = std::make_unique<StatusFrameDisplay>(
        main_->components().get<TPannello>(u"Pannello1"), *main_->action(MainAction::Connect));
    link_ = std::make_unique<PanelLink>(*comSet_, trace_.get());
    codec_ = std::make_unique<BlockCodec>(*dm_, *link_, linkState_, *main_, *statusFrame_,
                                          configurationPartLayouts(), *main_);
    engine_ = std::make_unique<TransferEngine>(
        linkState_, *codec_, *link_, *main_, linkBoxes_, *sending_,
        [this] { return dm_->GetPanelType(); }, [this] { return link_->lastErrorText(); });
    // Paints are held only while the engine's Timer1 runs; boxes shown with it stopped paint at
    // once.
    paintInReplyWait_ =
        std::make_unique<PaintInReplyWait>([this] { return engine_->Timer1().isActive(); });
    // Each wait of the link for a reply runs the held paints.
    link_->setReplyWait([this] { paintInReplyWait_->paintHeld(); });
    // The data module gets the transfer state only once the link that changes it stands.
    dm_->setTransferState(&linkState_);
}

void ProgramWindows::setMainWindowVisible(bool visible)
{
    main_->setVisible(visible);
}

void ProgramWindows::showRegistryWindow()
{
    registry_->show();
    registry_->raise();
}

void ProgramWindows::showCataloguePath(const QString& path)
{
    main_->setStatusText(TForm6::CataloguePathPanel, path);
}

void ProgramWindows::showMessage(const QString& text)
{
    // The box is placed over the main window, read when the box is shown.
    linkBoxes_.showMessage(text);
}

void ProgramWindows::showWarning(const QString& text)
{
    linkBoxes_.showWarning(text);
}

} // namespace kvr
