/*
 * Sends each block request to the login, the status, the event log or the layout-driven transfer,
 * and turns every failure into a CodecError that begins with the part's name. Notices added while
 * a block is coded get the same prefix, and takeNotices hands them over while emptying the list.
 * Status blocks gather in the shared part buffer and are shown once the last one has arrived.
 */
#include "block_codec.h"

#include "codec_error.h"
#include "login_part.h"
#include "status_block.h"

#include "engine/transfer_scripts.h"
#include "protocol/exchange_result.h"
#include "protocol/panel_exchange.h"
#include "protocol/panel_parts.h"

#include <exception>
#include <utility>

namespace kvr {

namespace {

// "Part 51 (Configuration: Network Parameters part)": the number, and the caption the
// progress list shows without its closing colon.
QString partName(int part)
{
    // The trailing colon of the caption is dropped; with an empty caption the name is just "Part
    // N".
    QString caption = PartCaptions(part).trimmed();
    if (caption.endsWith(u':'))
        caption.chop(1);
    const QString number = QStringLiteral("Part %1").arg(part);
    return caption.isEmpty() ? number : number + QStringLiteral(" (") + caption + u')';
}

} // namespace

BlockCodec::BlockCodec(ConfigurationTables& tables, PanelExchange& exchange, LinkState& state,
                       LinkWindow& window, StatusDisplay& display, PartLayouts layouts,
                       const MainWindowValues& mainWindow)
    : context_{tables, mainWindow, {}}, exchange_(exchange), state_(state), window_(window),
      display_(display), layouts_(std::move(layouts))
{}

int BlockCodec::TransferPart(int part, int block, int direction)
{
    // The exchange is flushed before the part number is checked, so even an out-of-range part that
    // does nothing still gets the flush.
    exchange_.flush();
    if (part < 0 || part > PanelParts::Last)
        return ExchangeResult::Done;
    // The count taken here lets nameNotices prefix only the notices this block added, on success
    // and failure alike, so notices from earlier blocks are not prefixed a second time.
    const qsizetype noticesBefore = context_.notices.size();
    try {
        const int result = transferCase(part, block, direction);
        nameNotices(part, noticesBefore);
        return result;
    } catch (const std::exception& error) {
        nameNotices(part, noticesBefore);
        // Any std::exception, not only CodecError, is rethrown as a CodecError whose text begins
        // with the part's name.
        throw CodecError(partName(part) + QStringLiteral(": ") + errorText(error));
    }
}

void BlockCodec::nameNotices(int part, qsizetype from)
{
    for (qsizetype i = from; i < context_.notices.size(); ++i)
        context_.notices[i].prepend(partName(part) + QStringLiteral(": "));
}

QStringList BlockCodec::takeNotices()
{
    // The collected notices are returned and an empty list is left in their place, so each notice
    // is handed over once.
    return std::exchange(context_.notices, {});
}

void BlockCodec::checkBeforeWrite(int part)
{
    // Parts without a layout, such as the login, status and event log, have nothing to check and
    // pass silently.
    const PartLayout* layout = layouts_.find(part);
    if (!layout)
        return;
    try {
        layoutTransfer_.checkBeforeWrite(*layout);
    } catch (const std::exception& error) {
        throw CodecError(partName(part) + QStringLiteral(": ") + errorText(error));
    }
}

int BlockCodec::transferCase(int part, int block, int direction)
{
    switch (part) {
    case PanelParts::Login:
        // The login is only ever read.
        return direction == 1 ? ExchangeResult::Done
                              : transferLogin(context_.tables, exchange_, state_, window_);
    case PanelParts::Status:
        return transferStatus(block);
    case PanelParts::EventLog:
        return eventLog_.transfer(block);
    default:
        break;
    }
    const PartLayout* layout = layouts_.find(part);
    // Counting a block that never went to the panel as done would report a transfer that did
    // not happen.
    if (!layout)
        throw CodecError(QStringLiteral("not supported"));
    return layoutTransfer_.transfer(part, *layout, block, direction);
}

// The status is always read, whatever the direction of the transfer.
int BlockCodec::transferStatus(int block)
{
    const int result = exchange_.Transact(PanelParts::Status, block, QByteArray(1, '\0'), false);
    if (result != ExchangeResult::Done)
        return result;
    partBuffer_.store(block, StatusBlockLayout::BlockSize, exchange_.RxData());
    // With N status blocks, only block N-1 shows the status, from the buffer in which every
    // earlier block was stored at its offset.
    if (block == PartBlockCounts(PanelParts::Status, 0) - 1)
        showStatusBlock(partBuffer_.bytes(), state_, window_, display_);
    return ExchangeResult::Done;
}

} // namespace kvr
