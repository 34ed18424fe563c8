#pragma once

#include "main/main_window_dialogs.h"

#include <QStringList>

#include <deque>

namespace kvr::test {

// The main window's boxes without a screen: every question answered No, every error and warning
// kept, the question after a failed save answered from a queue (Stay once it runs out).
struct RecordingMainWindowDialogs : MainWindowDialogs
{
    QStringList errors;
    QStringList warnings;
    std::deque<UnsavedCatalogueChoice> unsavedAnswers;
    int unsavedQuestions = 0;

    bool askWarningYesNo(const QString&) override { return false; }
    CsvExportDialogs csvExport() override { return {}; }
    void showError(const QString& text) override { errors << text; }
    void showWarning(const QString& text) override { warnings << text; }
    UnsavedCatalogueChoice askUnsavedCatalogue() override
    {
        ++unsavedQuestions;
        if (unsavedAnswers.empty())
            return UnsavedCatalogueChoice::Stay;
        const UnsavedCatalogueChoice answer = unsavedAnswers.front();
        unsavedAnswers.pop_front();
        return answer;
    }
};

} // namespace kvr::test
