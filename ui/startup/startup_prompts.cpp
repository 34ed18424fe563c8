/*
 * Shows the start-up prompts as modal Qt boxes; message boxes take the main window caption as
 * their title, whatever their parent.
 */
#include "startup_prompts.h"

#include "texts/main_window_texts.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace kvr {

void DialogPrompts::showMessage(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, mainWindowTexts().windowCaption, text);
}

std::optional<QString> DialogPrompts::askPassword(QWidget* parent, const QString& caption,
                                                  const QString& prompt)
{
    bool accepted = false;
    const QString answer =
        QInputDialog::getText(parent, caption, prompt, QLineEdit::Password, QString(), &accepted);
    // Cancel is told apart by the accepted flag, so an empty answer that was accepted still comes
    // back as an empty string.
    if (!accepted)
        return std::nullopt;
    return answer;
}

} // namespace kvr
