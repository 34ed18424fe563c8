#include "event_log_part.h"

#include "event_log_rows.h"
#include "part_tables.h"

#include "datamodule/data_module.h"
#include "engine/link_state.h"
#include "engine/transfer_scripts.h"
#include "protocol/exchange_result.h"
#include "protocol/panel_exchange.h"
#include "protocol/panel_parts.h"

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
        if (block.at(record * EventRecordLayout::Size) == '\0')
            ++empty;
    return empty;
}

} // namespace

EventLogPart::EventLogPart(TDM& dm, PanelExchange& exchange, LinkState& state)
    : dm_(dm), exchange_(exchange), state_(state),
      buffer_(EventRecordLayout::MaxCount * EventRecordLayout::Size)
{}

int EventLogPart::transfer(int block)
{
    // The log rows and the tables that name the events' objects.
    const PartTables held({&dm_.CDSet_Log, &dm_.CDSet_Parziali, &dm_.CDSet_Utenti,
                           &dm_.CDSet_Ingressi, &dm_.CDSet_Uscite, &dm_.CDSet_Tastiere,
                           &dm_.CDSet_Prese, &dm_.CDSet_DeviceRadio, &dm_.CDSet_ExpIngressi,
                           &dm_.CDSet_ExpUscite, &dm_.CDSet_ExpRadio, &dm_.CDSet_Phone},
                          PartTables::Rows::Keep);

    const int result =
        exchange_.Transact(PanelParts::EventLog, 0, QByteArray(1, static_cast<char>(block)), false);
    if (result != ExchangeResult::Done)
        return result;

    // Blocks left from an earlier, longer log must not be decoded as part of this one.
    if (block == 0)
        buffer_.clear();
    buffer_.store(block, BlockSize, exchange_.RxData());
    const QByteArray stored = buffer_.bytes().mid(qsizetype{block} * BlockSize, BlockSize);
    const int lastBlock = PartBlockCounts(PanelParts::EventLog, 0) - 1;
    if (block != lastBlock && emptyRecords(stored) < EmptyRecordsAtEnd)
        return ExchangeResult::Done;

    state_.BlockIndex = lastBlock;
    decodeEventLog(dm_, buffer_.bytes());
    return ExchangeResult::Done;
}

} // namespace kvr
