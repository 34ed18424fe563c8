/*
 * Computes the shortest time a transfer over the simulated line could take, and measures how long
 * a real transfer takes against it. The floor adds, for each exchange, the bytes on the wire plus
 * one reply time-out.
 */
#include "link_bench_log.h"

#include "engine/transfer_engine.h"
#include "engine/transfer_scripts.h"
#include "protocol/panel_frame.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace kvr::bench {

double wireMs(int requestData, int replyData)
{
    const int bytes = requestData + replyData + 2 * PanelFrameLayout::Overhead;
    // Ten bits are counted per byte: 192 bytes at 19200 baud give 192 * 10 * 1000 / 19200 = 100
    // ms.
    return bytes * 10 * 1000.0 / LineBaud;
}

double loginAndStatusFloorMs(int timeoutMs)
{
    return wireMs(6, 1) + timeoutMs           // login
           + 3 * (wireMs(1, 64) + timeoutMs); // status
}

double eventLogFloorMs(int timeoutMs)
{
    return loginAndStatusFloorMs(timeoutMs) + LogBlocks * (wireMs(1, LogBlockBytes) + timeoutMs);
}

QByteArray fullEventLog()
{
    QByteArray log;
    // The log has 143 * 7 = 1001 records of 9 bytes each. Their byte values cycle with the record
    // number.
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

double transferMs(TransferEngine& engine, int section, int direction)
{
    QElapsedTimer clock;
    clock.start();
    engine.StartTransfer(section, direction);
    while (engine.Timer1().isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double readEventLogMs(TransferEngine& engine)
{
    return transferMs(engine, SectionEventLog, 0);
}

void reportAgainstFloor(benchmark::State& state, double measuredMs, double floorMs)
{
    state.counters["measured_ms"] = measuredMs;
    state.counters["floor_ms"] = floorMs;
    // A measured time of 110 ms against a 100 ms floor gives 10%.
    state.counters["over_floor_pct"] = 100.0 * (measuredMs / floorMs - 1.0);
}

} // namespace kvr::bench
