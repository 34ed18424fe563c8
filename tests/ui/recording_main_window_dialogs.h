#pragma once

#include "main/main_window_dialogs.h"

#include <QStringList>

namespace kvr::test {

// The main window's boxes without a screen: every question answered No, every error kept.
struct RecordingMainWindowDialogs : MainWindowDialogs
{
    QStringList errors;

    bool askWarningYesNo(const QString&) override { return false; }
    CsvExportDialogs csvExport() override { return {}; }
    void showError(const QString& text) override { errors << text; }
};

} // namespace kvr::test
