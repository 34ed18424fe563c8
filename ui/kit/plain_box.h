#pragma once

#include <QMessageBox>

namespace kvr {

// A modal box without an icon over `parent`; the button pressed.
QMessageBox::StandardButton showPlainBox(QWidget* parent, const QString& caption,
                                         const QString& text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Ok);

} // namespace kvr
