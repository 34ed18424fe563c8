// Creating the largest new installation, "MODEL GORM V2" with about 5,100 rows, while every data
// rule runs as it does for a user's edits; measured once in a new process, as a user meets it.

#include "first_run.h"

#include "datamodule/data_module.h"
#include "quiet_host.h"
#include "texts/main_window_texts.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace kvr;

namespace {

constexpr int kGorm = 3; // the model's index in PanelModelNames

// Every run starts from an empty catalogue of its own.
QString noFolder(const benchmark::State&)
{
    return {};
}

[[maybe_unused]] const auto* createGormInstallation = bench::firstRunBenchmark(
    "CreateGormInstallation", noFolder,
    [](const QString&, bench::StepClock& clock) {
        QTemporaryDir folder;
        InitLanguage();
        bench::QuietHost host;
        TDM dm(host, folder.path());
        dm.DataModuleCreate();
        clock.restart();
        dm.AddDataSet(kGorm);
        clock.stop();
    })->Iterations(10);

} // namespace
