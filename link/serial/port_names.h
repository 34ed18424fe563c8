#pragma once

#include <QString>
#include <QStringList>

namespace kvr {

// The serial ports the port dialog offers, in increasing order: on Windows the COM1 .. COM255
// that exist, elsewhere the serial devices of /dev.
QStringList AvailablePortNames();

// The paths deviceFolder/ttyS<n>, ttyUSB<n> and ttyACM<n> (n = 0 .. 255) that are character
// devices once symbolic links are followed, by kind in that order and then by number. A link
// under such a name to a pseudo-terminal is offered, so the program can be tried against a
// simulated panel. Empty on Windows, which has no such folder.
QStringList SerialDevicesIn(const QString& deviceFolder);

} // namespace kvr
