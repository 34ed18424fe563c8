#pragma once

#include <functional>

namespace kvr {

// What the main window asks of the rest of the program. A command left empty does nothing.
struct MainWindowCommands
{
    std::function<void(int section, int direction)> startTransfer;
    std::function<void()> stopTransferTimer; // the link's transfer timer
    std::function<void()> showPortDialog;
    std::function<void()> showRegistry;
    std::function<void()> showTraceWindow;
    std::function<void()> saveCatalogue;    // the Save command
    std::function<bool()> closeCatalogue;   // at close: ends the data module, which saves;
                                            // false when the save failed
    std::function<void(int exitCode)> quit; // ends the process
};

} // namespace kvr
