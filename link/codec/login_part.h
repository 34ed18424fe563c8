#pragma once

namespace kvr {

class LinkWindow;
class PanelExchange;
class ConfigurationTables;
struct LinkState;

// Part 0: sends the installation's remote-management password and shows the panel's answer.
// Returns Done (accepted, window disabled for the transfer), LoginAcceptedKeepWindow,
// LoginRefused, or the exchange's failure; a reply without its answer byte is NoValidReply. Any
// other answer shows the panel disconnected and throws a CodecError naming it.
int transferLogin(ConfigurationTables& tables, PanelExchange& exchange, LinkState& state,
                  LinkWindow& window);

} // namespace kvr
