#pragma once

namespace kvr {

class ConfigurationTables;
class MainWindowValues;

// What a part's coding reaches: the current installation's tables and the values that live in
// the main window.
struct CodecContext
{
    ConfigurationTables& tables;
    const MainWindowValues& mainWindow;
};

} // namespace kvr
