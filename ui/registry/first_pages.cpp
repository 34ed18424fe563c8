#include "first_pages.h"

#include "kit/window_components.h"
#include "main/main_window.h"

#include <QTabWidget>

namespace kvr {

namespace {

void showPage(const WindowComponents& window, const QString& pagesName, const QString& sheetName)
{
    window.get<QTabWidget>(pagesName).setCurrentWidget(&window.get<QWidget>(sheetName));
}

} // namespace

void showFirstPages(TForm6& mainWindow)
{
    const WindowComponents& window = mainWindow.components();
    // The page controls highlight the tab of whichever page is current.
    showPage(window, QStringLiteral("PageControl"), QStringLiteral("TabSheet4"));
    showPage(window, QStringLiteral("PageControl_FPT"), QStringLiteral("TabSheet24"));
}

} // namespace kvr
