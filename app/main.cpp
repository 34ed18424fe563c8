#include "datamodule/data_module.h"
#include "shell/program_windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VostrelTanduro"));
    QApplication::setApplicationName(QStringLiteral("KVR for (Q9Z SERIES)"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kelvaro_Q9ZSeries"));

    kvr::ProgramWindows windows;
    kvr::TDM dataModule(windows, QApplication::applicationDirPath());
    if (dataModule.DataModuleCreate() != kvr::TDM::StartResult::Ready)
        return 1; // the catalogue is left exactly as it was found

    const int exitCode = QApplication::exec();
    dataModule.DataModuleDestroy();
    return exitCode;
}
