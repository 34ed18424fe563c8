/*
 * Draws the current tab's text in the palette's highlight colour and the others in the default
 * colour, now and on every page change.
 */
#include "tab_highlight.h"

#include <QTabBar>
#include <QTabWidget>

namespace kvr {

namespace {

void paintTabs(QTabWidget& pages)
{
    QTabBar* tabs = pages.tabBar();
    // An invalid QColor gives a tab back the tab bar's default text colour.
    const QColor highlight = tabs->palette().color(QPalette::Highlight);
    for (int tab = 0; tab < tabs->count(); ++tab)
        tabs->setTabTextColor(tab, tab == pages.currentIndex() ? highlight : QColor());
}

} // namespace

void highlightActiveTab(QTabWidget& pages)
{
    paintTabs(pages);
    QObject::connect(&pages, &QTabWidget::currentChanged, &pages, [&pages] { paintTabs(pages); });
}

} // namespace kvr
