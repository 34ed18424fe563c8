#pragma once

namespace kvr {

class LinkWindow;
struct LinkState;

// The main window's signs of a panel that has answered (login accepted or status read): the
// connect action disabled, "CONNESSO", and the actions that must not run during a transfer
// disabled.
void showPanelConnected(LinkWindow& window, LinkState& state);

// The signs of a refused login: the window usable again with "DISCONNESSO".
void showPanelDisconnected(LinkWindow& window, LinkState& state);

} // namespace kvr
