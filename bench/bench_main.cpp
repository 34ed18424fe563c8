// The main of the model's benchmark programs: the model needs an application object for its
// texts and settings. Started by a benchmark to measure a first run, it runs only that step.

#include "first_run.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (const auto exitCode = kvr::bench::runFirstRunIfAsked(QCoreApplication::arguments()))
        return *exitCode;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
