/*
 * Remembers the chosen printer in a function-local static shared by every call. RunPrinterSetup
 * preselects that printer and stores the runner's printer name only when the runner returns true.
 */
#include "printer_setup.h"

#include <QPrintDialog>
#include <QPrinter>

namespace kvr {

QString& SelectedPrinterName()
{
    static QString name;
    return name;
}

bool runPrintDialog(QPrinter& printer)
{
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

void RunPrinterSetup(const PrinterDialogRunner& runDialog)
{
    QPrinter printer;
    if (!SelectedPrinterName().isEmpty())
        printer.setPrinterName(SelectedPrinterName());
    if (runDialog(printer))
        SelectedPrinterName() = printer.printerName();
}

} // namespace kvr
