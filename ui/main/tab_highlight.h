#pragma once

class QTabWidget;

namespace kvr {

// The tab of the page shown stands out from the others (drawn in the highlight colour) on a
// page control, now and whenever its page changes.
void highlightActiveTab(QTabWidget& pages);

} // namespace kvr
