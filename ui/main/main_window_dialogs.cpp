/*
 * Shows the main window's message boxes over the widget that parent_ returns at the moment each
 * box opens, each one titled with the window caption from the texts module.
 */
#include "main_window_dialogs.h"

#include "texts/main_window_texts.h"

#include <QMessageBox>
#include <QPushButton>

namespace kvr {

bool MessageBoxDialogs::askWarningYesNo(const QString& text)
{
    return QMessageBox::warning(parent_(), mainWindowTexts().windowCaption, text,
                                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void MessageBoxDialogs::showError(const QString& text)
{
    QMessageBox::critical(parent_(), mainWindowTexts().windowCaption, text);
}

void MessageBoxDialogs::showWarning(const QString& text)
{
    QMessageBox::warning(parent_(), mainWindowTexts().windowCaption, text);
}

UnsavedCatalogueChoice MessageBoxDialogs::askUnsavedCatalogue()
{
    QMessageBox box(QMessageBox::Warning, mainWindowTexts().windowCaption,
                    QStringLiteral("Il catalogo non è stato salvato: uscendo ora le modifiche "
                                   "andranno perse."),
                    QMessageBox::NoButton, parent_());
    QPushButton* retry = box.addButton(QStringLiteral("Riprova"), QMessageBox::AcceptRole);
    QPushButton* quit =
        box.addButton(QStringLiteral("Esci senza salvare"), QMessageBox::DestructiveRole);
    QPushButton* stay =
        box.addButton(QStringLiteral("Resta nel programma"), QMessageBox::RejectRole);
    // Enter picks Riprova. Escape is tied to the stay button, so Escape gives Stay.
    box.setDefaultButton(retry);
    box.setEscapeButton(stay);
    box.exec();
    // Checks Retry first; any other outcome that is not the quit button counts as Stay.
    if (box.clickedButton() == retry)
        return UnsavedCatalogueChoice::Retry;
    return box.clickedButton() == quit ? UnsavedCatalogueChoice::QuitWithoutSaving
                                       : UnsavedCatalogueChoice::Stay;
}

} // namespace kvr
