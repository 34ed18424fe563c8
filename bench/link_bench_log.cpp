#include "link_bench_log.h"

#include "engine/transfer_engine.h"
#include "engine/transfer_scripts.h"
#include "protocol/panel_frame.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace kvr::bench {

namespace {

// The wire time of one exchange of `requestData` and `replyData` DATA bytes, in milliseconds.
double wireMs(int requestData, int replyData)
{
    const int bytes = requestData + replyData + 2 * PanelFrameLayout::Overhead;
    return bytes * 10 * 1000.0 / LogBaud;
}

double floorMs(int timeoutMs)
{
    return wireMs(6, 1) + timeoutMs                              // login
           + 3 * (wireMs(1, 64) + timeoutMs)                     // status
           + LogBlocks * (wireMs(1, LogBlockBytes) + timeoutMs); // event log
}

} // namespace

QByteArray fullEventLog()
{
    QByteArray log;
    for (int record = 0; record < LogBlocks * 7; ++record) {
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

double readEventLogMs(TransferEngine& engine)
{
    QElapsedTimer clock;
    clock.start();
    engine.StartTransfer(SectionEventLog, 0);
    while (engine.Timer1().isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void reportAgainstFloor(benchmark::State& state, double measuredMs, int timeoutMs)
{
    state.counters["measured_ms"] = measuredMs;
    state.counters["floor_ms"] = floorMs(timeoutMs);
    state.counters["over_floor_pct"] = 100.0 * (measuredMs / floorMs(timeoutMs) - 1.0);
}

} // namespace kvr::bench
