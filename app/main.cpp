/*
 * Builds the program's application object, then runs the program from the executable's folder,
 * handing it AvailablePortNames.
 */
#include "serial/port_names.h"
#include "shell/program_application.h"
#include "shell/program_start.h"

int main(int argc, char* argv[])
{
    kvr::ProgramApplication app(argc, argv);
    return kvr::runProgram(QApplication::applicationDirPath(), kvr::AvailablePortNames);
}
