/*
 * Colours the tab texts of a page control so that the current page's tab uses the palette's
 * highlight colour and every other tab the default colour; paintTabs does the painting for all
 * three entry points.
 */
#include "tab_highlight.h"

#include <QTabBar>
#include <QTabWidget>

namespace kvr {

namespace {

// The tab at `highlighted` stands out; -1 for none.
void paintTabs(QTabWidget& pages, int highlighted)
{
    QTabBar* tabs = pages.tabBar();
    const QColor highlight = tabs->palette().color(QPalette::Highlight);
    // An invalid QColor gives a tab back its default text colour.
    for (int tab = 0; tab < tabs->count(); ++tab)
        tabs->setTabTextColor(tab, tab == highlighted ? highlight : QColor());
}

} // namespace

void highlightActiveTab(QTabWidget& pages)
{
    paintTabs(pages, pages.currentIndex());
    QObject::connect(&pages, &QTabWidget::currentChanged, &pages,
                     [&pages](int current) { paintTabs(pages, current); });
}

void unhighlightTabs(QTabWidget& pages)
{
    paintTabs(pages, -1);
}

void showPageHighlighted(QTabWidget& pages, int index)
{
    pages.setCurrentIndex(index);
    // currentIndex is read back, so a refused index paints the page actually shown; the repaint is
    // needed because currentChanged does not fire when the page was already current.
    paintTabs(pages, pages.currentIndex());
}

} // namespace kvr
