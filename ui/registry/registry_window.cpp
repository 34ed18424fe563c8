#include "registry_window.h"

#include "catalogue_export.h"
#include "registry_images.h"

#include "datamodule/data_module.h"
#include "dataset/data_source.h"
#include "dataset/dataset_error.h"
#include "fields/field_line_edit.h"
#include "fields/field_memo.h"
#include "grid/grid_refits.h"
#include "startup/wait_window.h"
#include "texts/main_window_texts.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QTableView>

namespace kvr {

namespace {

const QString CreatingMessage = QStringLiteral("ATTENDERE\rCONFIGURAZIONE IN CORSO...");
const QString DeletingMessage =
    QStringLiteral("ATTENDERE\rEliminazione della Configurazione in corso...");

// The wait window for as long as the work runs, also when the work fails. A wait window that
// was already up belongs to whoever opened it, and stays.
class WaitWhile
{
public:
    WaitWhile(QWidget* owner, const QString& message) : opened_(MostraAttesa(owner, message)) {}
    ~WaitWhile()
    {
        if (opened_)
            ChiudiAttesa();
    }
    WaitWhile(const WaitWhile&) = delete;
    WaitWhile& operator=(const WaitWhile&) = delete;

private:
    const bool opened_;
};

} // namespace

TForm_Anagrafica::TForm_Anagrafica(TDM& dm, const QString& caption, Commands commands,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      dm_(dm), commands_(std::move(commands))
{
    setObjectName(QStringLiteral("Form_Anagrafica"));
    setWindowTitle(caption);
    setWindowIcon(registryImages().window);

    buildLayout();
    setMinimumColumnWidths();
    connectControls();
    updateControls();
}

void TForm_Anagrafica::connectControls()
{
    connect(Button_Crea, &QPushButton::clicked, this, &TForm_Anagrafica::Button_CreaClick);
    connect(Button_Elimina, &QPushButton::clicked, this, &TForm_Anagrafica::Button_EliminaClick);
    connect(Button_Ok, &QPushButton::clicked, this, &TForm_Anagrafica::Button_OkClick);
    connect(Action1, &QAction::triggered, this, &TForm_Anagrafica::Action1Execute);
    DBGrid1->viewport()->installEventFilter(this);
    // The grid's width follows the window's, the splitter's and the grid's own scroll bar.
    keepColumnsFitted(*DBGrid1);
    refitColumnsOnTitleClick(*DBGrid1);
    // A value the catalogue refuses, typed in the grid or in an edit, is shown to the user.
    connect(&dm_.dataSource(u"DataSource_Vantor"), &DataSource::editFailed, this,
            commands_.showMessage);
    for (FieldLineEdit* edit : {DBEdit1, DBEdit3, DBEdit2})
        connect(edit, &FieldLineEdit::editFailed, this, commands_.showMessage);
    for (FieldMemo* memo : {DBMemo2, DBMemo1})
        connect(memo, &FieldMemo::editFailed, this, commands_.showMessage);
}

bool TForm_Anagrafica::hasInstallations() const
{
    return !dm_.CDSet_Kelvaro.isEmpty();
}

void TForm_Anagrafica::updateControls()
{
    const bool any = hasInstallations();
    Button_Crea->setEnabled(true);
    for (QWidget* control :
         {static_cast<QWidget*>(Button_Elimina), static_cast<QWidget*>(Button_Ok),
          static_cast<QWidget*>(GroupBox5), static_cast<QWidget*>(GroupBox6)})
        control->setEnabled(any);
}

void TForm_Anagrafica::Button_CreaClick()
{
    commands_.setMainWindowVisible(false);
    // The registry waits for the model dialog's answer.
    setEnabled(false);
    commands_.askPanelModel();
    updateControls();
}

void TForm_Anagrafica::panelModelChosen(int modelIndex)
{
    // The new installation becomes the current row; an open cell editor would write into it
    // while it is being made.
    finishTyping();
    repaint();
    {
        const WaitWhile wait(this, CreatingMessage);
        dm_.AddDataSet(modelIndex);
    }
    commands_.setMainWindowVisible(true);
    setEnabled(true);
    updateControls();
    activateWindow();
}

void TForm_Anagrafica::panelModelCancelled()
{
    setEnabled(true);
    updateControls();
    commands_.setMainWindowVisible(hasInstallations());
}

void TForm_Anagrafica::Button_EliminaClick()
{
    if (!hasInstallations()) {
        commands_.showMessage(QStringLiteral("Non ci sono configurazioni attive"));
        updateControls();
        return;
    }
    if (commands_.confirmDeletion()) {
        commands_.setMainWindowVisible(false);
        const WaitWhile wait(this, DeletingMessage);
        dm_.DeleteConfiguration();
    }
    commands_.setMainWindowVisible(hasInstallations());
    updateControls();
}

// An edit writes what was typed when it loses the focus; closing the window does not move the
// focus, so the edit is made to finish here. The grid's cell editor may be open without the
// focus.
void TForm_Anagrafica::finishTyping()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    DBGrid1->finishEditing();
}

void TForm_Anagrafica::Button_OkClick()
{
    if (!hasInstallations())
        return;
    finishTyping();
    Table& master = dm_.CDSet_Kelvaro;
    master.post();
    try {
        dm_.catalogue().readCurrentInstallation();
    } catch (const DatasetError& error) {
        // An installation that cannot be read whole is never shown as if it were complete.
        commands_.showMessage(error.message());
        return;
    }
    const int panelTypeId = master.fieldByName(u"_IDCentrale").asInteger();
    commands_.prepareMainWindow(panelTypeId);
    dm_.SetPanelLimits(panelTypeId);
    hide();
}

// The copy is of the file: work not yet saved would be missing from it without a word. False
// when the user cancels the export, or the save it asked for failed and the user was told why.
bool TForm_Anagrafica::settleUnsavedWorkBeforeExport()
{
    finishTyping();
    if (!dm_.catalogue().hasUnsavedChanges())
        return true;
    switch (commands_.askSaveBeforeExport()) {
    case SaveBeforeExport::Save:
        return dm_.Save();
    case SaveBeforeExport::ExportAsSaved:
        return true;
    case SaveBeforeExport::Cancel:
        break;
    }
    return false;
}

void TForm_Anagrafica::Action1Execute()
{
    if (!QFileInfo::exists(dm_.catalogue().path()) || !settleUnsavedWorkBeforeExport())
        return;
    // A save may have had to write the catalogue beside a file that took its name.
    const QString catalogue = dm_.catalogue().path();
    const std::optional<QString> chosen =
        commands_.askExportFileName(dm_.catalogue().programFolder(), catalogue);
    if (!chosen)
        return;
    const QString target = exportFileName(*chosen);
    QString failure;
    if (!CopyDBFile(catalogue, target, failure))
        commands_.showMessage(QStringLiteral("Impossibile esportare il catalogo in %1:\n%2")
                                  .arg(QDir::toNativeSeparators(target), failure));
}

QString TForm_Anagrafica::installationCaption() const
{
    Table& master = dm_.CDSet_Kelvaro;
    return QStringLiteral("KVR for (Q9Z SERIES) ") + AppVersionText() + QStringLiteral("   (") +
           master.fieldByName(u"_NomeCliente").asString() + QStringLiteral(")  ") +
           master.fieldByName(u"_TipoCentrale").asString();
}

void TForm_Anagrafica::closeEvent(QCloseEvent* event)
{
    if (hasInstallations()) {
        Button_OkClick();
        // The registry stays when the installation could not be opened.
        event->setAccepted(isHidden());
        return;
    }
    event->ignore();
    if (commands_.confirmQuit())
        commands_.closeMainWindow();
}

void TForm_Anagrafica::showEvent(QShowEvent* event)
{
    commands_.enableMainWindow(false);
    updateControls();
    QDialog::showEvent(event);
}

void TForm_Anagrafica::hideEvent(QHideEvent* event)
{
    // Minimising is no hiding: the main window stays as it is.
    if (!event->spontaneous()) {
        if (hasInstallations())
            commands_.showMainWindow(installationCaption());
        else
            commands_.enableMainWindow(true);
    }
    QDialog::hideEvent(event);
}

bool TForm_Anagrafica::eventFilter(QObject* watched, QEvent* event)
{
    // A double click anywhere on the grid goes to the customer's name.
    if (watched == DBGrid1->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        hasInstallations()) {
        DBEdit1->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kvr
