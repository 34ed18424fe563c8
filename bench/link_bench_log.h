#pragma once

#include <QByteArray>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <string>

namespace kvr {
class TransferEngine;
}

namespace kvr::bench {

// Transfers against the simulated panel, paced like a 19200-baud line, compared with their floor:
// for every exchange, the bytes on the wire plus the reply time-out, since a reply is only known
// to be complete once the line has stayed silent that long.
constexpr int LineBaud = 19200;
constexpr int LogBlocks = 143;
constexpr int LogBlockBytes = 63;

// The wire time of one exchange of `requestData` and `replyData` DATA bytes, in milliseconds.
double wireMs(int requestData, int replyData);
// The floor of the login and the three status blocks every transfer begins with.
double loginAndStatusFloorMs(int timeoutMs);
// The floor of reading the whole event log (login, status, 143 blocks).
double eventLogFloorMs(int timeoutMs);

// 1001 dated events: the log is read to its last block.
QByteArray fullEventLog();

// Starts a transfer and lets the program's event loop run it to its end; its time in ms.
double transferMs(TransferEngine& engine, int section, int direction);
double readEventLogMs(TransferEngine& engine);

// The measured time, the floor and how far above the floor the transfer came, as counters.
void reportAgainstFloor(benchmark::State& state, double measuredMs, double floorMs);

// Reads the whole log in every iteration from a program that `make(timeoutMs)` builds afresh,
// untimed; the program has the `engine` that reads, the `dm` it reads into and the `dialogs` that
// keep the boxes the read showed.
template <typename MakeProgram>
void measureEventLogRead(benchmark::State& state, MakeProgram make)
{
    const int timeoutMs = static_cast<int>(state.range(0));
    double measuredMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto program = make(timeoutMs);
        state.ResumeTiming();

        measuredMs = readEventLogMs(program->engine);
        if (program->dm.CDSet_Log.recordCount() != LogBlocks * 7) {
            // The benchmark keeps the text only as long as it runs.
            static std::string why;
            why = "the log was not read whole: " +
                  program->dialogs.boxes.join(QStringLiteral(" / ")).toStdString();
            state.SkipWithError(why.c_str());
        }
    }
    reportAgainstFloor(state, measuredMs, eventLogFloorMs(timeoutMs));
}

} // namespace kvr::bench
