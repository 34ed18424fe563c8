// Another program on a catalogue, for the tests that need one in a process of its own. Each
// command reports on its output, one line per event, and then holds on until its input closes
// (or, for "lock" with a time, until the time is up):
//   start FOLDER [NAME]  starts a data module on the catalogue in FOLDER: "started Ready",
//                        "started Unusable" or "started InUse", then "message TEXT" for each
//                        message (line ends written as "\n"); given a NAME, adds an
//                        installation of that name and saves: "saved" or "save failed". Saves
//                        again when its input closes.
//   lock FILE [MS]       holds an exclusive SQLite lock on FILE: "locked".
#include "support/catalogue_held_elsewhere.h"
#include "support/recording_host.h"
#include "support/table_rows.h"
#include "support/test_environment.h"

#include "datamodule/data_module.h"
#include "settings/program_identity.h"

#include <QCoreApplication>
#include <QThread>

#include <iostream>
#include <string>

namespace {

void report(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

void waitForInputToClose()
{
    for (std::string line; std::getline(std::cin, line);) {
    }
}

QString startResultName(kvr::TDM::StartResult result)
{
    switch (result) {
    case kvr::TDM::StartResult::Ready:
        return QStringLiteral("Ready");
    case kvr::TDM::StartResult::CatalogueUnusable:
        return QStringLiteral("Unusable");
    case kvr::TDM::StartResult::CatalogueInUse:
        return QStringLiteral("InUse");
    }
    return QStringLiteral("?");
}

int start(const QString& folder, const QString& name)
{
    kvr::test::RecordingHost host;
    kvr::TDM dm(host, folder);
    const kvr::TDM::StartResult result = dm.DataModuleCreate();
    report(QStringLiteral("started ") + startResultName(result));
    for (QString message : host.messages)
        report(QStringLiteral("message ") + message.replace(QLatin1Char('\n'), QLatin1String("\\n")));
    if (result == kvr::TDM::StartResult::Ready && !name.isEmpty()) {
        kvr::test::appendRow(dm.CDSet_Kelvaro, {{"_NomeCliente", name}});
        report(dm.Save() ? QStringLiteral("saved") : QStringLiteral("save failed"));
    }
    waitForInputToClose();
    dm.DataModuleDestroy();
    return 0;
}

int lock(const QString& file, int milliseconds)
{
    const kvr::test::CatalogueHeldElsewhere held(file);
    if (!held.held())
        return 1;
    report(QStringLiteral("locked"));
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
    else
        waitForInputToClose();
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    kvr::test::isolateUserFolders();
    QCoreApplication app(argc, argv);
    kvr::setProgramIdentity();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString command = arguments.value(0);
    if (command == QLatin1String("start") && arguments.size() >= 2)
        return start(arguments.at(1), arguments.value(2));
    if (command == QLatin1String("lock") && arguments.size() >= 2)
        return lock(arguments.at(1), arguments.value(2).toInt());
    std::cerr << "usage: start FOLDER [NAME] | lock FILE [MS]" << std::endl;
    return 2;
}
