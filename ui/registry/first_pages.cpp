#include "first_pages.h"

#include <QTabWidget>

namespace kvr {

namespace {

void showPage(QWidget& window, const QString& pagesName, const QString& sheetName)
{
    auto* pages = window.findChild<QTabWidget*>(pagesName);
    auto* sheet = window.findChild<QWidget*>(sheetName);
    if (pages != nullptr && sheet != nullptr)
        pages->setCurrentWidget(sheet);
}

} // namespace

void showFirstPages(QWidget& mainWindow)
{
    // The page controls highlight the tab of whichever page is current.
    showPage(mainWindow, QStringLiteral("PageControl"), QStringLiteral("TabSheet4"));
    showPage(mainWindow, QStringLiteral("PageControl_FPT"), QStringLiteral("TabSheet24"));
}

} // namespace kvr
