#include "event_log_part.h"

#include "codec_context.h"
#include "event_argument_names.h"
#include "event_log_rows.h"
#include "part_tables.h"

#include "datamodule/configuration_tables.h"
#include "engine/link_state.h"
#include "engine/transfer_scripts.h"
#include "protocol/exchange_result.h"
#include "protocol/panel_exchange.h"
#include "protocol/panel_frame.h"
#include "protocol/panel_parts.h"

#include <vector>

namespace kvr {

namespace {

constexpr int RecordsPerBlock = 7;
constexpr int BlockSize = RecordsPerBlock * EventRecordLayout::Size;
// A block with this many empty records holds the end of the log.
constexpr int EmptyRecordsAtEnd = 2;

int emptyRecords(const QByteArray& block)
{
    int empty = 0;
    for (int record = 0; record < RecordsPerBlock; ++record)
        empty += byteAt(block, record * EventRecordLayout::Size) == 0;
    return empty;
}

} // namespace

EventLogPart::EventLogPart(CodecContext& context, PanelExchange& exchange, LinkState& state)
    : context_(context), exchange_(exchange), state_(state),
      buffer_(EventRecordLayout::MaxCount * EventRecordLayout::Size)
{}

int EventLogPart::transfer(int block)
{
    // The log rows and the tables that name the events' objects.
    // The log ends on its first row, the tables that name objects on the last row they named.
    ConfigurationTables& tables = context_.tables;
    std::vector<HeldTable> held{{&tables.table(u"CDSet_Log"), RowAfterPart::Stay}};
    for (Table* table : eventArgumentTables(tables))
        held.push_back({table, RowAfterPart::Stay});
    const PartTables holding(held);

    const int result =
        exchange_.Transact(PanelParts::EventLog, 0, QByteArray(1, static_cast<char>(block)), false);
    if (result != ExchangeResult::Done)
        return result;
    // What lies past a short reply is no part of it, and certainly no end of the log.
    if (exchange_.RxDataLength() < BlockSize)
        return ExchangeResult::NoValidReply;

    // Blocks left from an earlier, longer log must not be decoded as part of this one.
    if (block == 0)
        buffer_.clear();
    buffer_.store(block, BlockSize, exchange_.RxData());
    const int lastBlock = PartBlockCounts(PanelParts::EventLog, 0) - 1;
    if (block != lastBlock && emptyRecords(exchange_.RxData()) < EmptyRecordsAtEnd)
        return ExchangeResult::Done;

    state_.BlockIndex = lastBlock;
    const EventLogDecoding decoded = decodeEventLog(tables, buffer_.bytes());
    if (decoded.undated > 0)
        context_.notices.append(
            QStringLiteral("CDSet_Log: %1 of the %2 rows read are events without a valid date, "
                           "kept without one")
                .arg(decoded.undated)
                .arg(decoded.rows));
    return ExchangeResult::Done;
}

} // namespace kvr
