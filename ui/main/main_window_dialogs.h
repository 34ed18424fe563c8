#pragma once

#include "event_log_export.h"

#include <QString>

#include <functional>

class QWidget;

namespace kvr {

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
};

// The boxes on screen, over the window `parent` gives, which may be made after them.
class MessageBoxDialogs : public MainWindowDialogs
{
public:
    explicit MessageBoxDialogs(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}

    bool askWarningYesNo(const QString& text) override;
    CsvExportDialogs csvExport() override { return standardCsvExportDialogs(); }
    void showError(const QString& text) override;

private:
    std::function<QWidget*()> parent_;
};

} // namespace kvr
