/*
 * Sets the main window's actions, its link status text and the shared PanelConnected flag to match
 * a panel that has answered or one that has refused the login.
 */
#include "connection_display.h"

#include "engine/link_state.h"
#include "engine/link_window.h"

namespace kvr {

void showPanelConnected(LinkWindow& window, LinkState& state)
{
    window.setActionEnabled(MainAction::Exit, false);
    window.setStatusText(LinkPanels::LinkState, ConnectedText.toString());
    window.repaintActionToolBar();
    window.setActionEnabled(MainAction::ShowEvents, false);
    window.setActionEnabled(MainAction::RefreshEvents, false);
    // The flag is set only after the window already shows the connected state.
    state.PanelConnected = true;
}

void showPanelDisconnected(LinkWindow& window, LinkState& state)
{
    window.setActionEnabled(MainAction::Registry, true);
    window.setActionEnabled(MainAction::Exit, true);
    window.setStatusText(LinkPanels::LinkState, DisconnectedText.toString());
    window.repaintActionToolBar();
    window.setActionEnabled(MainAction::ShowEvents, true);
    window.setActionEnabled(MainAction::RefreshEvents, true);
    // Only the disconnected path enables Registry and the whole window again; showPanelConnected
    // leaves both as they were.
    window.setWindowEnabled(true);
    state.PanelConnected = false;
}

} // namespace kvr
