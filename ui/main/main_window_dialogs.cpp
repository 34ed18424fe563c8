#include "main_window_dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace kvr {

bool MessageBoxDialogs::askWarningYesNo(const QString& text)
{
    return QMessageBox::warning(parent_(), QApplication::applicationDisplayName(), text,
                                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void MessageBoxDialogs::showError(const QString& text)
{
    QMessageBox::critical(parent_(), QApplication::applicationDisplayName(), text);
}

} // namespace kvr
