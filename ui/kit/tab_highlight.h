#pragma once

class QTabWidget;

namespace kvr {

// The tab of the page shown stands out from the others (drawn in the highlight colour) on a
// page control, now and whenever its page changes.
void highlightActiveTab(QTabWidget& pages);

// No tab stands out, until the page changes or showPageHighlighted runs.
void unhighlightTabs(QTabWidget& pages);

// Makes the page at `index` the one shown, by code, with its tab standing out, also when it was
// already shown.
void showPageHighlighted(QTabWidget& pages, int index);

} // namespace kvr
