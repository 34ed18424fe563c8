// From the login's OK to the registry window shown: the password check at the program's cost,
// the data module with every window of the program, over catalogues of 1,000 and 10,000
// installations, offscreen, once in a new process as a user meets it. As in the program, the
// catalogue is read from the start on, and OK is pressed at the earliest moment a user can: as
// soon as the splash has made way for the login.

#include "first_run.h"
#include "synthetic_catalogue.h"

#include "datamodule/catalogue_read_ahead.h"
#include "datamodule/data_module.h"
#include "schema/catalogue_schema.h"
#include "settings/program_identity.h"
#include "shell/program_windows.h"
#include "startup/about_box.h"
#include "startup/login_password.h"
#include "startup/login_settings.h"
#include "startup/login_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

using namespace kvr;

namespace {

// The installations' own rows are what a start reads; the nested rows of one are enough.
QString catalogueFolder(const benchmark::State& state)
{
    static std::map<std::int64_t, QTemporaryDir> folders;
    const std::int64_t installations = state.range(0);
    auto [made, isNew] = folders.try_emplace(installations);
    if (isNew)
        bench::writeSyntheticCatalogue(made->second.path(), static_cast<int>(installations), 1);
    return made->second.path();
}

[[maybe_unused]] const auto* loginToRegistry = bench::firstRunBenchmark(
    "LoginToRegistry", catalogueFolder,
    [](const QString& folder, bench::StepClock& clock) {
        QTemporaryDir settingsFolder;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        QSettings().setValue(LogInKey, hashLoginPassword(QStringLiteral("wosky")));

        QElapsedTimer sinceStart;
        sinceStart.start();
        CatalogueReadAhead readAhead(CatalogueKeeper::pathIn(folder), catalogueSchema());
        ProgramWindows windows([](int) {}, [] { return QStringList(); });
        std::unique_ptr<TDM> dm;
        bool ready = false;
        auto* login = new TPW(
            windows.prompts(),
            [&] {
                dm = std::make_unique<TDM>(windows, folder, &readAhead);
                windows.attach(*dm);
                ready = dm->DataModuleCreate() == TDM::StartResult::Ready;
                return ready;
            },
            [] {});
        login->Password->setText(QStringLiteral("wosky"));
        QEventLoop userTakesTheLogin;
        QTimer::singleShot(std::max<qint64>(TAboutBox::shownMs - sinceStart.elapsed(), 0),
                           &userTakesTheLogin, &QEventLoop::quit);
        userTakesTheLogin.exec();

        clock.restart();
        login->OKBtnClick();
        QApplication::processEvents();
        clock.stop();
        if (!ready)
            throw std::runtime_error("the catalogue did not open");
    })->Arg(1000)->Arg(10000)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setProgramIdentity();
    if (const auto exitCode = bench::runFirstRunIfAsked(QApplication::arguments()))
        return *exitCode;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
