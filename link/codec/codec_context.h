#pragma once

#include <QStringList>

namespace kvr {

class ConfigurationTables;
class MainWindowValues;

// What a part's coding reaches: the current installation's tables and the values that live in
// the main window.
struct CodecContext
{
    ConfigurationTables& tables;
    const MainWindowValues& mainWindow;
    // What a read kept back from the tables and the user must hear of: the transfer shows it at
    // its end. Each names the table, the row and the field.
    QStringList notices;
};

} // namespace kvr
