// The event-log read of the link alone, driven by the transfer timer as in the program, with
// stand-ins for the windows: what the link itself costs over the floor.

#include "link_bench_log.h"

#include "support/link_rig.h"

#include <benchmark/benchmark.h>

using namespace kvr;

namespace {

void EventLogRead(benchmark::State& state)
{
    const int timeoutMs = static_cast<int>(state.range(0));
    double measuredMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        test::LinkRig rig(3, timeoutMs);
        rig.panel.setBlockSize(50, bench::LogBlockBytes);
        rig.panel.setPartImage(50, bench::fullEventLog());
        rig.panel.setLineSpeed(bench::LogBaud);
        state.ResumeTiming();

        measuredMs = bench::readEventLogMs(rig.engine);
        if (rig.dm.CDSet_Log.recordCount() != bench::LogBlocks * 7)
            state.SkipWithError("the log was not read whole");
    }
    bench::reportAgainstFloor(state, measuredMs, timeoutMs);
}

} // namespace

BENCHMARK(EventLogRead)->Arg(50)->Arg(170)->Unit(benchmark::kMillisecond)->Iterations(1);
