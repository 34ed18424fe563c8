#include "main_window_dialogs.h"

#include "texts/main_window_texts.h"

#include <QMessageBox>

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

} // namespace kvr
