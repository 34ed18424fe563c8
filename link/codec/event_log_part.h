#pragma once

#include "block_buffer.h"

namespace kvr {

class PanelExchange;
struct CodecContext;
struct LinkState;

// Part 50: reads the panel's event log block by block (7 records each) and, once the log has
// ended, rebuilds the current installation's event-log rows from it.
class EventLogPart
{
public:
    EventLogPart(CodecContext& context, PanelExchange& exchange, LinkState& state);

    // Returns an ExchangeResult: a reply shorter than a block is NoValidReply and is not kept.
    // Sets the state's BlockIndex to the last block once the log has ended, so the engine counts
    // the part as done. Events kept without a date are told in the context's notices.
    int transfer(int block);

private:
    CodecContext& context_;
    PanelExchange& exchange_;
    LinkState& state_;
    BlockBuffer buffer_;
};

} // namespace kvr
