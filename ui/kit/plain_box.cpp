/*
 * Shows a modal message box without an icon and hands back the standard button that closed it, as
 * exec returns it.
 */
#include "plain_box.h"

namespace kvr {

QMessageBox::StandardButton showPlainBox(QWidget* parent, const QString& caption,
                                         const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace kvr
