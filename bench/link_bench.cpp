// The event-log read of the link alone, driven by the transfer timer as in the program, with
// stand-ins for the windows: what the link itself costs over the floor.

#include "link_bench_log.h"

#include "support/link_rig.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace kvr;

namespace {

void EventLogRead(benchmark::State& state)
{
    bench::measureEventLogRead(state, [](int timeoutMs) {
        auto rig = std::make_unique<test::LinkRig>(3, timeoutMs);
        rig->panel.setBlockSize(50, bench::LogBlockBytes);
        rig->panel.setPartImage(50, bench::fullEventLog());
        rig->panel.setLineSpeed(bench::LineBaud);
        return rig;
    });
}

} // namespace

BENCHMARK(EventLogRead)->Arg(50)->Arg(170)->Unit(benchmark::kMillisecond)->Iterations(1);
