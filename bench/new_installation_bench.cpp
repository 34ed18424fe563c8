// Creating the largest new installation, "MODEL GORM V2" with about 5,100 rows, while every data
// rule runs as it does for a user's edits.

#include "datamodule/data_module.h"
#include "quiet_host.h"
#include "texts/main_window_texts.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace kvr;

namespace {

constexpr int kGorm = 3; // the model's index in PanelModelNames

void CreateGormInstallation(benchmark::State& state)
{
    InitLanguage();
    QTemporaryDir folder;
    bench::QuietHost host;
    TDM dm(host, folder.path());
    dm.DataModuleCreate();
    for (auto _ : state) {
        dm.AddDataSet(kGorm);
        state.PauseTiming(); // the next installation starts from an empty catalogue again
        dm.DeleteConfiguration();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(CreateGormInstallation)->Unit(benchmark::kMillisecond)->Iterations(20);
