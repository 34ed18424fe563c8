/*
 * Shows the two modal prompts of the catalogue export. One asks whether to save unsaved work first
 * and maps the button pressed to a `SaveBeforeExport` choice. The other runs a save dialog for
 * `.cds` files and returns the chosen path, or nothing.
 */
#include "export_dialog.h"

#include "texts/main_window_texts.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>

namespace kvr {

SaveBeforeExport askSaveBeforeExport(QWidget* parent)
{
    QMessageBox box(QMessageBox::NoIcon, mainWindowTexts().windowCaption,
                    QStringLiteral("Il catalogo ha modifiche non salvate,\n"
                                   "che il file esportato non conterrebbe.\n\n"
                                   "Salvare il catalogo prima di esportarlo?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    // The Yes and Cancel button labels are replaced with Italian text; No keeps its label.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    // Enter picks Sì, and Escape gives Annulla.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return SaveBeforeExport::Save;
    case QMessageBox::No:
        return SaveBeforeExport::ExportAsSaved;
    // Annulla, and any other result of `exec`, cancel the export.
    default:
        return SaveBeforeExport::Cancel;
    }
}

std::optional<QString> askExportFileName(QWidget* parent, const QString& folder,
                                         const QString& presetName)
{
    QFileDialog dialog(parent, QStringLiteral("Export"), folder, QStringLiteral("*.cds"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // An export replaces a file of the same name without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(presetName);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // `value(0)` gives an empty string when no file was selected, which then counts as cancelled.
    const QString chosen = dialog.selectedFiles().value(0);
    if (chosen.isEmpty())
        return std::nullopt;
    // The path is returned as typed; the `.cds` ending is added by `exportFileName`, not here.
    return chosen;
}

} // namespace kvr
