#include "connection_display.h"

#include "engine/link_state.h"
#include "engine/link_window.h"

namespace kvr {

void showPanelConnected(LinkWindow& window, LinkState& state)
{
    window.setActionEnabled(LinkActions::Exit, false);
    window.setStatusText(LinkPanels::LinkState, ConnectedText.toString());
    window.repaintActionToolBar();
    window.setActionEnabled(LinkActions::ShowEvents, false);
    window.setActionEnabled(LinkActions::RefreshEvents, false);
    state.PanelConnected = true;
}

void showPanelDisconnected(LinkWindow& window, LinkState& state)
{
    window.setActionEnabled(LinkActions::Registry, true);
    window.setActionEnabled(LinkActions::Exit, true);
    window.setStatusText(LinkPanels::LinkState, DisconnectedText.toString());
    window.repaintActionToolBar();
    window.setActionEnabled(LinkActions::ShowEvents, true);
    window.setActionEnabled(LinkActions::RefreshEvents, true);
    window.setWindowEnabled(true);
    state.PanelConnected = false;
}

} // namespace kvr
