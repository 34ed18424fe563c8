#include "login_part.h"

#include "byte_text.h"
#include "codec_error.h"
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

    const int answer = static_cast<std::uint8_t>(exchange.RxData().at(0));
    switch (answer) {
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
        // Neither a consent nor a refusal: going on would exchange the installation's codes on
        // a login nobody accepted. It ends as a refusal does, but names the answer, since a
        // wrong password is not what the panel said.
        showPanelDisconnected(window, state);
        throw CodecError(QStringLiteral("La centrale ha risposto al login con il codice %1, "
                                        "che non è né un consenso né un rifiuto: "
                                        "trasferimento interrotto.")
                             .arg(answer));
    }
}

} // namespace kvr
