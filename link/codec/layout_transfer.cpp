#include "layout_transfer.h"

#include "block_buffer.h"
#include "part_layout.h"
#include "part_tables.h"

#include "datamodule/data_module.h"
#include "engine/transfer_scripts.h"
#include "protocol/exchange_result.h"
#include "protocol/panel_exchange.h"

namespace kvr {

namespace {

std::vector<Table*> tablesOf(TDM& dm, const QStringList& names)
{
    std::vector<Table*> tables;
    tables.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names)
        tables.push_back(&dm.table(name));
    return tables;
}

} // namespace

int LayoutTransfer::transfer(int part, const PartLayout& layout, int block, int direction)
{
    const PartTables held(tablesOf(dm_, layout.tables), PartTables::Rows::Restore);
    return direction == 1 ? write(part, layout, block) : read(part, layout, block);
}

int LayoutTransfer::write(int part, const PartLayout& layout, int block)
{
    QByteArray bytes(layout.blockSize, static_cast<char>(layout.preFill));
    layout.encode(dm_, bytes, block);
    return exchange_.Transact(part, block, bytes, true);
}

int LayoutTransfer::read(int part, const PartLayout& layout, int block)
{
    const int result = exchange_.Transact(part, block, QByteArray(1, '\0'), false);
    if (result != ExchangeResult::Done)
        return result;
    if (!layout.gathered) {
        layout.decode(dm_, exchange_.RxData().left(layout.blockSize), block);
        return ExchangeResult::Done;
    }
    partBuffer_.store(block, layout.blockSize, exchange_.RxData());
    const int blocks = PartBlockCounts(part, dm_.GetPanelType());
    if (block == blocks - 1)
        layout.decode(dm_, partBuffer_.bytes().left(blocks * layout.blockSize), block);
    return ExchangeResult::Done;
}

} // namespace kvr
