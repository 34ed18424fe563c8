#include "block_codec.h"

#include "codec_error.h"
#include "login_part.h"
#include "status_block.h"

#include "protocol/exchange_result.h"
#include "protocol/panel_exchange.h"

namespace kvr {

namespace {

constexpr int LoginPart = 0;
constexpr int StatusPart = 1;
constexpr int EventLogPartNumber = 50;
constexpr int LastPart = 52;

} // namespace

BlockCodec::BlockCodec(TDM& dm, PanelExchange& exchange, LinkState& state, LinkWindow& window,
                       StatusDisplay& display, PartLayouts layouts)
    : dm_(dm), exchange_(exchange), state_(state), window_(window), display_(display),
      layouts_(std::move(layouts))
{}

int BlockCodec::TransferPart(int part, int block, int direction)
{
    exchange_.flush();
    if (part < 0 || part > LastPart)
        return ExchangeResult::Done;
    switch (part) {
    case LoginPart:
        // The login is only ever read.
        return direction == 1 ? ExchangeResult::Done
                              : transferLogin(dm_, exchange_, state_, window_);
    case StatusPart:
        return transferStatus(block);
    case EventLogPartNumber:
        return eventLog_.transfer(block);
    default:
        break;
    }
    const PartLayout* layout = layouts_.find(part);
    // Counting a block that never went to the panel as done would report a transfer that did
    // not happen.
    if (!layout)
        throw CodecError(QStringLiteral("Part %1 not supported").arg(part));
    return layoutTransfer_.transfer(part, *layout, block, direction);
}

// The status is always read, whatever the direction of the transfer.
int BlockCodec::transferStatus(int block)
{
    const int result = exchange_.Transact(StatusPart, block, QByteArray(1, '\0'), false);
    if (result != ExchangeResult::Done)
        return result;
    partBuffer_.store(block, StatusBlockLayout::BlockSize, exchange_.RxData());
    if (block == StatusBlockLayout::BlockCount - 1)
        showStatusBlock(partBuffer_.bytes(), state_, window_, display_);
    return ExchangeResult::Done;
}

} // namespace kvr
