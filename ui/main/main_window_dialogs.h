#pragma once

#include "event_log_export.h"

#include <QString>

#include <functional>

class QWidget;

namespace kvr {

// What to do when the catalogue could not be saved at the close.
enum class UnsavedCatalogueChoice
{
    Retry,
    QuitWithoutSaving,
    Stay
};

// The boxes the main window shows, so that tests can answer them.
class MainWindowDialogs
{
public:
    virtual ~MainWindowDialogs() = default;

    // A warning with the buttons Yes and No; true for Yes.
    virtual bool askWarningYesNo(const QString& text) = 0;
    // The file choice and failure box of the event-log export.
    virtual CsvExportDialogs csvExport() = 0;
    // A value or a row the catalogue refused, with the reason.
    virtual void showError(const QString& text) = 0;
    // A warning with an OK button.
    virtual void showWarning(const QString& text) = 0;
    // Asked at the close after the catalogue could not be saved.
    virtual UnsavedCatalogueChoice askUnsavedCatalogue() = 0;
};

// The boxes on screen, over the window `parent` gives, which may be made after them.
class MessageBoxDialogs : public MainWindowDialogs
{
public:
    explicit MessageBoxDialogs(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}

    bool askWarningYesNo(const QString& text) override;
    CsvExportDialogs csvExport() override { return standardCsvExportDialogs(); }
    void showError(const QString& text) override;
    void showWarning(const QString& text) override;
    UnsavedCatalogueChoice askUnsavedCatalogue() override;

private:
    std::function<QWidget*()> parent_;
};

} // namespace kvr
