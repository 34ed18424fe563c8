#pragma once

#include <QString>

#include <functional>

class QPrinter;

namespace kvr {

// Runs a printer set-up dialog on the printer; true when the user confirmed it.
using PrinterDialogRunner = std::function<bool(QPrinter& printer)>;

// The printer chosen in the last print setup; empty until one is chosen.
QString& SelectedPrinterName();

// The print dialog as the user sees it.
bool runPrintDialog(QPrinter& printer);

// Re-selects the printer chosen last time, runs the dialog and keeps the printer then chosen.
// A cancelled dialog keeps the last choice.
void RunPrinterSetup(const PrinterDialogRunner& runDialog = runPrintDialog);

} // namespace kvr
