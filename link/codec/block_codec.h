#pragma once

#include "block_buffer.h"
#include "codec_context.h"
#include "configuration_part_layouts.h"
#include "event_log_part.h"
#include "layout_transfer.h"
#include "main_window_values.h"

#include "engine/part_transfer.h"

namespace kvr {

class ConfigurationTables;
class LinkWindow;
class PanelExchange;
class StatusDisplay;
struct LinkState;

// The block codec: exchanges one block of one part with the panel and moves its content
// between the panel and the current installation's tables. Part 0 is the login, part 1 the
// live status, part 50 the event log; the other parts follow their layouts.
class BlockCodec : public PartTransfer
{
public:
    BlockCodec(ConfigurationTables& tables, PanelExchange& exchange, LinkState& state,
               LinkWindow& window, StatusDisplay& display,
               PartLayouts layouts = configurationPartLayouts(),
               const MainWindowValues& mainWindow = computerClock());

    // Parts 0 to 52; any other number does nothing and gives Done. A part of that range
    // without a layout throws CodecError. Any error while coding a block throws CodecError
    // naming the part (and the field, where one was being coded), after the part's tables are
    // left as its layout says.
    int TransferPart(int part, int block, int direction) override;
    // Throws CodecError naming the part and the field.
    void checkBeforeWrite(int part) override;
    // Each notice begins with the part's name.
    QStringList takeNotices() override;

private:
    int transferCase(int part, int block, int direction);
    void nameNotices(int part, qsizetype from);
    int transferStatus(int block);

    CodecContext context_;
    PanelExchange& exchange_;
    LinkState& state_;
    LinkWindow& window_;
    StatusDisplay& display_;
    PartLayouts layouts_;
    // Gathers the blocks of a multi-block part; the largest part has 47 blocks of 64 bytes.
    BlockBuffer partBuffer_{47 * 64};
    LayoutTransfer layoutTransfer_{context_, exchange_, partBuffer_};
    EventLogPart eventLog_{context_, exchange_, state_};
};

} // namespace kvr
