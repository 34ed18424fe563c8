#include "login_part.h"

#include "byte_text.h"
#include "connection_display.h"

#include "datamodule/configuration_tables.h"
#include "dataset/table.h"
#include "engine/link_state.h"
#include "engine/link_window.h"
#include "protocol/exchange_result.h"
#include "protocol/panel_exchange.h"
#include "protocol/panel_parts.h"

#include <cstdint>

namespace kvr {

namespace {

constexpr int PasswordLength = 6;

} // namespace

int transferLogin(ConfigurationTables& tables, PanelExchange& exchange, LinkState& state,
                  LinkWindow& window)
{
    const QString password =
        tables.table(u"CDSet_Kelvaro").fieldByName(u"_PswTeleGestione").asString();
    const int result =
        exchange.Transact(PanelParts::Login, 0, fixedSlot(password, PasswordLength), false);
    if (result != ExchangeResult::Done)
        return result;
    // Without its answer byte the reply would read as 0, an acceptance the panel never gave.
    if (exchange.RxDataLength() < 1)
        return ExchangeResult::NoValidReply;

    switch (static_cast<std::uint8_t>(exchange.RxData().at(0))) {
    case 0:
        showPanelConnected(window, state);
        window.setActionEnabled(MainAction::ReceiveAll, true);
        window.setActionEnabled(MainAction::SendAll, true);
        window.setWindowEnabled(false);
        return ExchangeResult::Done;
    case 1:
        showPanelConnected(window, state);
        return ExchangeResult::LoginAcceptedKeepWindow;
    case 254:
    case 255:
        showPanelDisconnected(window, state);
        return ExchangeResult::LoginRefused;
    default:
        // Panels answer with other codes too and go on serving the transfer: it goes on as
        // accepted, and the status block read next shows the connection.
        return ExchangeResult::Done;
    }
}

} // namespace kvr
