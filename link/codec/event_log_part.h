#pragma once

#include "block_buffer.h"

namespace kvr {

class PanelExchange;
class ConfigurationTables;
struct LinkState;

// Part 50: reads the panel's event log block by block (7 records each) and, once the log has
// ended, rebuilds the current installation's event-log rows from it.
class EventLogPart
{
public:
    EventLogPart(ConfigurationTables& tables, PanelExchange& exchange, LinkState& state);

    // Returns an ExchangeResult. Sets the state's BlockIndex to the last block once the log
    // has ended, so the engine counts the part as done.
    int transfer(int block);

private:
    ConfigurationTables& tables_;
    PanelExchange& exchange_;
    LinkState& state_;
    BlockBuffer buffer_;
};

} // namespace kvr
