/*
 * Runs one block of a table-driven part through the panel exchange. A write pre-fills a block,
 * lets the layout encode into it and sends it. A read asks for the block and hands the reply to
 * the layout's decode: at once, or for gathered parts once the last block has arrived.
 */
#include "layout_transfer.h"

#include "block_buffer.h"
#include "codec_error.h"
#include "part_layout.h"
#include "row_access.h"
#include "row_walk.h"
#include "wire_format.h"

#include "datamodule/configuration_tables.h"
#include "engine/transfer_scripts.h"
#include "panel/row_numbers.h"
#include "protocol/exchange_result.h"
#include "protocol/panel_exchange.h"

namespace kvr {

namespace {

std::vector<HeldTable> tablesOf(ConfigurationTables& tables, const std::vector<PartTable>& parts)
{
    std::vector<HeldTable> held;
    held.reserve(parts.size());
    for (const PartTable& part : parts)
        held.push_back({&tables.table(part.name), part.after});
    return held;
}

QByteArray preFilled(const PartLayout& layout)
{
    QByteArray bytes(layout.blockSize, static_cast<char>(layout.preFill));
    // Each run overwrites from its offset to the end of the block. With block size 64, pre-fill 0
    // and one run of '-' at 32, bytes 0 to 31 are 0 and bytes 32 to 63 are '-'.
    for (const PreFillRun& run : layout.preFillRuns)
        for (int index = run.offset; index < layout.blockSize; ++index)
            writeByte(bytes, index, run.value);
    return bytes;
}

} // namespace

int LayoutTransfer::transfer(int part, const PartLayout& layout, int block, int direction)
{
    const PartTables held(tablesOf(context_.tables, layout.tables));
    // Direction 1 writes; any other value reads.
    return direction == 1 ? write(part, layout, block) : read(part, layout, block);
}

void LayoutTransfer::checkBeforeWrite(const PartLayout& layout)
{
    const PartTables held(tablesOf(context_.tables, layout.tables));
    if (layout.checkBeforeWrite)
        layout.checkBeforeWrite(context_);
    // Only tables that have row numbers in the panel limits get their ids checked, once in every
    // set of rows.
    for (const PartTable& part : layout.tables)
        if (rowNumbersOf(context_.tables.panelLimits(), part.name)) {
            Table& table = context_.tables.table(part.name);
            visitEverySetOfRows(table, [&] { checkDistinctIds(table); });
        }
}

int LayoutTransfer::write(int part, const PartLayout& layout, int block)
{
    if (layout.writeSendsNothing)
        return ExchangeResult::Done;
    QByteArray bytes = preFilled(layout);
    layout.encode(context_, bytes, block);
    // The size is checked after encode, so a layout that grows or shrinks the block is refused
    // before anything is sent.
    if (bytes.size() != layout.blockSize)
        throw CodecError(QStringLiteral("Block %1 has %2 bytes instead of %3")
                             .arg(block)
                             .arg(bytes.size())
                             .arg(layout.blockSize));
    return exchange_.Transact(part, block, bytes, true);
}

int LayoutTransfer::read(int part, const PartLayout& layout, int block)
{
    const int result = exchange_.Transact(part, block, QByteArray(1, '\0'), false);
    if (result != ExchangeResult::Done)
        return result;
    // What lies past a short reply is no part of it.
    if (exchange_.RxDataLength() < layout.blockSize)
        return ExchangeResult::NoValidReply;
    if (!layout.gathered) {
        layout.decode(context_, exchange_.RxData().left(layout.blockSize), block);
        return ExchangeResult::Done;
    }
    // Gathered parts are decoded only at the last block, using the bytes of all blocks. For 2
    // blocks of 64, block 0 only stores and block 1 decodes 128 bytes.
    partBuffer_.store(block, layout.blockSize, exchange_.RxData());
    const int blocks = PartBlockCounts(part, context_.tables.GetPanelType());
    if (block == blocks - 1)
        layout.decode(context_, partBuffer_.bytes().left(blocks * layout.blockSize), block);
    return ExchangeResult::Done;
}

} // namespace kvr
