#pragma once

#include "main_window_texts.h"

#include <QChar>
#include <QString>

namespace kvr {

// The main window's texts for a system whose date separator is `dateSeparator`, captioned with
// `versionText`.
MainWindowTexts buildMainWindowTexts(QChar dateSeparator, const QString& versionText);

} // namespace kvr
