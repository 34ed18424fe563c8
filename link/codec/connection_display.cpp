#include "connection_display.h"

#include "engine/link_state.h"
#include "engine/link_window.h"

namespace kvr {

void showPanelConnected(LinkWindow& window, LinkState& state)
{
    window.setActionEnabled(7, false);
    window.setStatusText(0, QStringLiteral("CONNESSO"));
    window.repaintActionToolBar();
    window.setActionEnabled(19, false);
    window.setActionEnabled(13, false);
    state.PanelConnected = true;
}

void showPanelDisconnected(LinkWindow& window, LinkState& state)
{
    window.setActionEnabled(1, true);
    window.setActionEnabled(7, true);
    window.setStatusText(0, QStringLiteral("DISCONNESSO"));
    window.repaintActionToolBar();
    window.setActionEnabled(19, true);
    window.setActionEnabled(13, true);
    window.setWindowEnabled(true);
    state.PanelConnected = false;
}

} // namespace kvr
