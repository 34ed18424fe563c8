// "Ricevi tutto" (with a full event log) and "Invia tutto" of the link alone, driven by the
// transfer timer as in the program, with stand-ins for the windows, against the floor of every
// exchange of the whole configuration.

#include "link_bench_log.h"

#include "support/link_rig.h"

#include "codec/configuration_part_layouts.h"
#include "engine/transfer_scripts.h"
#include "protocol/panel_parts.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace kvr;

namespace {

constexpr int ModelIndex = 3;

// Every exchange of the parts of a whole transfer: a read asks with one byte and gets the block,
// a write sends the block and gets one byte; a part whose write sends nothing has no exchange.
double partsFloorMs(int section, int direction, int panelType, int timeoutMs)
{
    const PartLayouts layouts = configurationPartLayouts();
    double floor = bench::loginAndStatusFloorMs(timeoutMs);
    const std::vector<int> script = TransferScripts(section).value();
    for (const int part : script) {
        if (part <= PanelParts::Status || part > PanelParts::Last ||
            PartSkipped(part, panelType, direction))
            continue;
        int blockSize = bench::LogBlockBytes;
        if (part != PanelParts::EventLog) {
            const PartLayout& layout = *layouts.find(part);
            if (direction == 1 && layout.writeSendsNothing)
                continue;
            blockSize = layout.blockSize;
        }
        const double wire =
            direction == 0 ? bench::wireMs(1, blockSize) : bench::wireMs(blockSize, 1);
        floor += PartBlockCounts(part, panelType) * (wire + timeoutMs);
    }
    return floor;
}

std::unique_ptr<test::LinkRig> makeRig(int timeoutMs)
{
    auto rig = std::make_unique<test::LinkRig>(ModelIndex, timeoutMs);
    const PartLayouts layouts = configurationPartLayouts();
    for (int part = PanelParts::Status + 1; part <= PanelParts::Last; ++part)
        if (const PartLayout* layout = layouts.find(part))
            rig->panel.setBlockSize(part, layout->blockSize);
    rig->panel.setBlockSize(PanelParts::EventLog, bench::LogBlockBytes);
    rig->panel.setPartImage(PanelParts::EventLog, bench::fullEventLog());
    rig->panel.setLineSpeed(bench::LineBaud);
    return rig;
}

void measureWholeTransfer(benchmark::State& state, int section, int direction)
{
    const PartLayouts layouts = configurationPartLayouts();
    for (int part = PanelParts::Status + 1; part <= PanelParts::Last; ++part) {
        if (part != PanelParts::EventLog && !layouts.find(part)) {
            state.SkipWithError("a part of the configuration is not coded yet");
            return;
        }
    }
    const int timeoutMs = static_cast<int>(state.range(0));
    double measuredMs = 0;
    int panelType = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto rig = makeRig(timeoutMs);
        panelType = rig->dm.GetPanelType();
        state.ResumeTiming();

        measuredMs = bench::transferMs(rig->engine, section, direction);
        if (rig->dialogs.boxes != QStringList({"message: Operazione conclusa con successo"})) {
            // The benchmark keeps the text only as long as it runs.
            static std::string why;
            why = "the transfer did not end whole: " +
                  rig->dialogs.boxes.join(QStringLiteral(" / ")).toStdString();
            state.SkipWithError(why.c_str());
        }
    }
    bench::reportAgainstFloor(state, measuredMs,
                              partsFloorMs(section, direction, panelType, timeoutMs));
}

void WholeRead(benchmark::State& state)
{
    measureWholeTransfer(state, SectionReadAll, 0);
}

void WholeWrite(benchmark::State& state)
{
    measureWholeTransfer(state, SectionWriteAll, 1);
}

} // namespace

BENCHMARK(WholeRead)->Arg(50)->Arg(170)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(WholeWrite)->Arg(50)->Arg(170)->Unit(benchmark::kMillisecond)->Iterations(1);
