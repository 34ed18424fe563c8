#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace benchmark {
class State;
namespace internal {
class Benchmark;
}
} // namespace benchmark

namespace kvr::bench {

// Times one step of a first run. It runs from the step's start; a step that must prepare
// something first restarts it, and stops it before tidying up.
class StepClock
{
public:
    StepClock() { timer_.start(); }
    void restart() { timer_.start(); }
    void stop()
    {
        if (elapsedNs_ < 0)
            elapsedNs_ = timer_.nsecsElapsed();
    }
    double seconds() const { return static_cast<double>(elapsedNs_) * 1e-9; }

private:
    QElapsedTimer timer_;
    qint64 elapsedNs_ = -1;
};

// A step as a user meets it: once, in a process that has done nothing else, over `folder`.
using FirstRunStep = std::function<void(const QString& folder, StepClock& clock)>;

// The folder a benchmark's steps work in, made once by the benchmark program.
using FirstRunFolder = std::function<QString(const benchmark::State& state)>;

// Registers the benchmark `name`, in milliseconds: every iteration runs `step` once in a new
// process of this program over the folder and counts the time the step measured. The counter
// peak_MB is the largest peak memory of those processes. For use at namespace scope.
benchmark::internal::Benchmark* firstRunBenchmark(const char* name, FirstRunFolder folder,
                                                  FirstRunStep step);

// In a process started by such a benchmark: runs its step and returns the exit code. Returns
// nothing when the program was started to run its benchmarks.
std::optional<int> runFirstRunIfAsked(const QStringList& arguments);

} // namespace kvr::bench
