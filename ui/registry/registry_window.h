#pragma once

#include "export_dialog.h"
#include "registry_grid.h"

#include "grid/mouse_over_tracker.h"

#include <QDialog>

#include <functional>
#include <optional>

class QAction;
class QGroupBox;
class QPushButton;
class QSplitter;

namespace kvr {

class FieldLineEdit;
class FieldMemo;
class TDM;

// The installation registry: the list of installations with the customer's details and the
// commands to create, delete and open one, and to export the catalogue file. Opening an
// installation shapes the main window for its panel and shows it there.
class TForm_Anagrafica : public QDialog
{
    Q_OBJECT

public:
    // What the registry asks of the rest of the program; every command must be set.
    struct Commands
    {
        // Shows the model dialog, which answers with panelModelChosen or panelModelCancelled.
        std::function<void()> askPanelModel;
        std::function<bool()> confirmDeletion; // Yes to deleting the current installation
        std::function<void(const QString&)> showMessage;
        std::function<void(bool)> setMainWindowVisible;
        std::function<void(bool)> enableMainWindow;
        // Made visible and enabled under the caption.
        std::function<void(const QString& caption)> showMainWindow;
        // Shaped for the panel type with its first pages in front.
        std::function<void(int panelTypeId)> prepareMainWindow;
        // Asked before an export when the catalogue holds unsaved work.
        std::function<SaveBeforeExport()> askSaveBeforeExport;
        // Where to export the catalogue; nothing when the user cancels.
        std::function<std::optional<QString>(const QString& folder, const QString& presetName)>
            askExportFileName;
        std::function<bool()> confirmQuit;     // Yes to ending the program
        std::function<void()> closeMainWindow; // which ends the program
    };

    TForm_Anagrafica(TDM& dm, const QString& caption, Commands commands, QWidget* parent = nullptr);

    // NUOVO: asks for the panel model of the new installation.
    void Button_CreaClick();
    // The model dialog's answers.
    void panelModelChosen(int modelIndex);
    void panelModelCancelled();
    // CANCELLA: deletes the current installation once the user confirms.
    void Button_EliminaClick();
    // OK: opens the current installation in the main window.
    void Button_OkClick();
    // Export DB: copies the catalogue file to a file the user chooses; unsaved work is saved
    // first or left out, as the user says.
    void Action1Execute();

    // The commands and the edits that need an installation are enabled only while there is one.
    void updateControls();

    QAction* Action1;
    QGroupBox* GroupBox4;
    RegistryGrid* DBGrid1;
    QSplitter* Splitter2;
    QGroupBox* GroupBox7;
    QGroupBox* GroupBox6;
    FieldLineEdit* DBEdit1; // customer's name
    FieldLineEdit* DBEdit3; // remote-management telephone
    FieldLineEdit* DBEdit2; // remote-management password
    QGroupBox* GroupBox5;
    QSplitter* Splitter1;
    QGroupBox* GroupBox3;
    FieldMemo* DBMemo2; // customer's address
    QGroupBox* GroupBox2;
    FieldMemo* DBMemo1; // notes
    QGroupBox* GroupBox1;
    QPushButton* Button_Crea;
    QPushButton* Button_Elimina;
    QPushButton* Button_Ok;

protected:
    // Closing opens the current installation; with none there is nothing to go back to, so it
    // offers to end the program instead of leaving it without a window.
    void closeEvent(QCloseEvent* event) override;
    void reject() override { close(); }
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout.
    void buildLayout();
    void buildMenu();
    void buildGridGroup();
    void buildLowerGroup();
    void buildEditGroup(QWidget* parent);
    void buildMemoGroup(QWidget* parent);
    void buildButtonGroup(QWidget* parent);
    void setMinimumColumnWidths();
    void connectControls();
    // Behaviour.
    bool hasInstallations() const;
    // Writes what an edit or the grid's cell editor holds, before the table moves on.
    void finishTyping();
    bool settleUnsavedWorkBeforeExport();
    QString installationCaption() const;

    TDM& dm_;
    Commands commands_;
    MouseOverTracker mouseOver_;
};

} // namespace kvr
