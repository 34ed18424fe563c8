// A whole read of the event log (login, status, 143 blocks) against the simulated panel on a
// pseudo-terminal, paced like a 19200-baud line, driven by the transfer timer as in the program.
// Each run is compared with its floor: for every exchange, the bytes on the wire plus the reply
// time-out, since a reply is only known to be complete once the line has stayed silent that long.

#include "support/link_rig.h"

#include "engine/transfer_scripts.h"
#include "protocol/panel_frame.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <benchmark/benchmark.h>

using namespace kvr;

namespace {

constexpr int kBaud = 19200;
constexpr int kLogBlocks = 143;
constexpr int kLogBlockBytes = 63;

QByteArray fullEventLog()
{
    QByteArray log;
    for (int record = 0; record < kLogBlocks * 7; ++record) {
        QByteArray bytes(9, '\0');
        bytes[0] = char(1 + record % 100);
        bytes[2] = char(record % 24);
        bytes[3] = char(record % 60);
        bytes[4] = char(1 + record % 28);
        bytes[5] = char(1 + record % 12);
        bytes[6] = char(26);
        bytes[8] = char(1);
        log += bytes;
    }
    return log;
}

// The wire time of one exchange of `requestData` and `replyData` DATA bytes, in milliseconds.
double wireMs(int requestData, int replyData)
{
    const int bytes = requestData + replyData + 2 * PanelFrameLayout::Overhead;
    return bytes * 10 * 1000.0 / kBaud;
}

double floorMs(int timeoutMs)
{
    return wireMs(6, 1) + timeoutMs                                // login
           + 3 * (wireMs(1, 64) + timeoutMs)                       // status
           + kLogBlocks * (wireMs(1, kLogBlockBytes) + timeoutMs); // event log
}

void EventLogRead(benchmark::State& state)
{
    const int timeoutMs = static_cast<int>(state.range(0));
    double measuredMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        test::LinkRig rig(3, timeoutMs);
        rig.panel.setBlockSize(50, kLogBlockBytes);
        rig.panel.setPartImage(50, fullEventLog());
        rig.panel.setLineSpeed(kBaud);
        QElapsedTimer clock;
        state.ResumeTiming();

        clock.start();
        rig.engine.StartTransfer(SectionEventLog, 0);
        while (rig.engine.Timer1().isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        measuredMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;

        if (rig.dm.CDSet_Log.recordCount() != kLogBlocks * 7)
            state.SkipWithError("the log was not read whole");
    }
    state.counters["measured_ms"] = measuredMs;
    state.counters["floor_ms"] = floorMs(timeoutMs);
    state.counters["over_floor_pct"] = 100.0 * (measuredMs / floorMs(timeoutMs) - 1.0);
}

} // namespace

BENCHMARK(EventLogRead)->Arg(50)->Arg(170)->Unit(benchmark::kMillisecond)->Iterations(1);
