// From a correct login to the registry window: the data module with every window of the program,
// over a catalogue of 1,000 installations, offscreen.

#include "synthetic_catalogue.h"

#include "datamodule/data_module.h"
#include "settings/program_identity.h"
#include "shell/program_windows.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace kvr;

namespace {

void LoginToRegistry(benchmark::State& state)
{
    QTemporaryDir folder;
    bench::writeSyntheticCatalogue(folder.path(), 1000);
    for (auto _ : state) {
        auto windows = std::make_unique<ProgramWindows>([](int) {});
        auto dm = std::make_unique<TDM>(*windows, folder.path());
        windows->attach(*dm);
        if (dm->DataModuleCreate() != TDM::StartResult::Ready)
            state.SkipWithError("the catalogue did not open");
        QApplication::processEvents();
        state.PauseTiming(); // closing is not part of starting
        dm.reset();
        windows.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(LoginToRegistry)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setProgramIdentity();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
