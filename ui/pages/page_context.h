#pragma once

#include "grid/combo_change.h"
#include "kit/window_components.h"
#include "last_link_master.h"

#include <QString>
#include <QTableView>

#include <functional>

class QAction;

namespace kvr {

class TDM;

// What a page of the main window is given when the catalogue is there: the window's components,
// the catalogue's tables, the window's actions by number and its message boxes.
struct PageContext
{
    const WindowComponents& window;
    TDM& dm;
    std::function<QAction*(int number)> action;
    std::function<void(const QString& text)> showError;
    std::function<void(const QString& text)> warn; // a warning box with an OK button
    // True while a transfer with the panel is under way.
    std::function<bool()> transferActive;
    // Shared by the pages of links, as long as the window lives.
    mutable LastLinkMaster LastLinkMasterId{};

    QTableView& grid(QStringView name) const { return window.get<QTableView>(name); }

    // The window the in-place combos' change rules post to.
    ComboChangeWindow comboChangeWindow() const
    {
        const WindowComponents* components = &window;
        return {[components](QStringView name) { return &components->get<QTableView>(name); },
                warn};
    }
};

} // namespace kvr
