// Opening a catalogue of 1,000 installations, making one current, saving one edited row, and the
// peak memory of doing so.

#include "synthetic_catalogue.h"

#include "datamodule/data_module.h"
#include "quiet_host.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace kvr;

namespace {

constexpr int kInstallations = 1000;

// Written once per run: building a thousand installations takes a while.
QString catalogueFolder()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        bench::writeSyntheticCatalogue(folder.path(), kInstallations);
        return folder.path();
    }();
    return path;
}

// Peak resident memory of the process so far, in MB.
double peakMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void OpenCatalogue(benchmark::State& state)
{
    const QString folder = catalogueFolder();
    bench::QuietHost host;
    for (auto _ : state) {
        auto dm = std::make_unique<TDM>(host, folder);
        dm->DataModuleCreate();
        benchmark::DoNotOptimize(dm->CDSet_Kelvaro.recordCount());
        state.PauseTiming(); // closing is not part of opening
        dm.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peakMemoryMb();
}

void MakeInstallationCurrent(benchmark::State& state)
{
    bench::QuietHost host;
    TDM dm(host, catalogueFolder());
    dm.DataModuleCreate();
    int next = 2;
    for (auto _ : state) {
        dm.CDSet_Kelvaro.setRecNo(next);
        benchmark::DoNotOptimize(dm.CDSet_Log.recordCount());
        next = next % kInstallations + 7; // always one that is not in memory yet
    }
    state.counters["nested_rows"] = dm.CDSet_Log.recordCount() + dm.CDSet_Ingressi.recordCount();
    state.counters["peak_MB"] = peakMemoryMb();
}

void SaveAfterEditingOneRow(benchmark::State& state)
{
    bench::QuietHost host;
    TDM dm(host, catalogueFolder());
    dm.DataModuleCreate();
    dm.CDSet_Kelvaro.setRecNo(kInstallations / 2);
    int value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dm.CDSet_Ingressi.edit();
        dm.CDSet_Ingressi.fieldByName(u"_TimeIn").setValue(++value);
        dm.CDSet_Ingressi.post();
        state.ResumeTiming();
        if (!dm.Save())
            state.SkipWithError("save failed");
    }
    state.counters["peak_MB"] = peakMemoryMb();
}

} // namespace

BENCHMARK(OpenCatalogue)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MakeInstallationCurrent)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(SaveAfterEditingOneRow)->Unit(benchmark::kMillisecond)->Iterations(20);
