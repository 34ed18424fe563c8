#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace kvr {

// The program from its splash to its end, on the application object already made: the
// catalogue beside `programFolder`, the serial ports the port dialog offers from `portNames`.
// Returns the exit code.
int runProgram(const QString& programFolder, std::function<QStringList()> portNames);

} // namespace kvr
