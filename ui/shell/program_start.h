#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace kvr {

// The program from its splash on, on the application object already made and on the event loop
// its owner runs: the catalogue beside `programFolder`, the serial ports the port dialog offers
// from `portNames`. `exit` is called with the exit code where the program ends; its windows and
// its catalogue stay until the object goes.
class ProgramStart
{
public:
    ProgramStart(const QString& programFolder, std::function<QStringList()> portNames,
                 std::function<void(int)> exit);
    ~ProgramStart();
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The program from its splash to its end, on the application's event loop. Returns the exit
// code.
int runProgram(const QString& programFolder, std::function<QStringList()> portNames);

} // namespace kvr
