// Opening a catalogue of 1,000 installations, making one current, saving one edited row, and the
// peak memory of doing so; each measured once in a new process, as a user meets it.

#include "first_run.h"
#include "synthetic_catalogue.h"

#include "datamodule/data_module.h"
#include "quiet_host.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace kvr;

namespace {

constexpr int kInstallations = 1000;

// Written once per run: building a thousand installations takes a while.
QString catalogueFolder(const benchmark::State&)
{
    static QTemporaryDir folder;
    static const QString path = [] {
        bench::writeSyntheticCatalogue(folder.path(), kInstallations);
        return folder.path();
    }();
    return path;
}

[[maybe_unused]] const auto* openCatalogue = bench::firstRunBenchmark(
    "OpenCatalogue", catalogueFolder,
    [](const QString& folder, bench::StepClock& clock) {
        bench::QuietHost host;
        TDM dm(host, folder);
        dm.DataModuleCreate();
        clock.stop(); // closing is not part of opening
    })->Iterations(5);

[[maybe_unused]] const auto* makeInstallationCurrent = bench::firstRunBenchmark(
    "MakeInstallationCurrent", catalogueFolder,
    [](const QString& folder, bench::StepClock& clock) {
        bench::QuietHost host;
        TDM dm(host, folder);
        dm.DataModuleCreate();
        clock.restart();
        dm.CDSet_Kelvaro.setRecNo(kInstallations / 2);
        clock.stop();
        if (dm.CDSet_Log.isEmpty())
            throw std::runtime_error("the installation's rows were not read");
    })->Iterations(5);

[[maybe_unused]] const auto* saveAfterEditingOneRow = bench::firstRunBenchmark(
    "SaveAfterEditingOneRow", catalogueFolder,
    [](const QString& folder, bench::StepClock& clock) {
        bench::QuietHost host;
        TDM dm(host, folder);
        dm.DataModuleCreate();
        dm.CDSet_Kelvaro.setRecNo(kInstallations / 2);
        dm.CDSet_Ingressi.edit();
        Field& timeIn = dm.CDSet_Ingressi.fieldByName(u"_TimeIn");
        timeIn.setValue(timeIn.value().toInt() + 1);
        dm.CDSet_Ingressi.post();
        clock.restart();
        if (!dm.Save())
            throw std::runtime_error("save failed");
        clock.stop();
    })->Iterations(5);

} // namespace
