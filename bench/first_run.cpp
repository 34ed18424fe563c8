/*
 * Measures a benchmark step as a first run by starting this same executable again for each
 * iteration, with the first-run option, the step's name and its folder. At namespace scope,
 * firstRunBenchmark stores each step under its name and registers a manually timed benchmark for
 * it. In the child process, runFirstRunIfAsked looks the step up by name, runs it and prints a
 * tagged line with its seconds and peak memory. In the parent, runChild reads that line back and
 * measureFirstRuns reports it. The child finds its step only because the same registrations have
 * run in it before main calls runFirstRunIfAsked.
 */
#include "first_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace kvr::bench {

namespace {

const QString FirstRunOption = QStringLiteral("--first-run");
const QByteArray ResultTag = "first-run:";

QHash<QString, FirstRunStep>& steps()
{
    // A function-local static is built on first use, so registrations made from other files'
    // namespace-scope initialisers find it ready whatever their order.
    static QHash<QString, FirstRunStep> registered;
    return registered;
}

// Peak resident memory of this process so far, in MB.
double peakMemoryMb()
{
    // Where the file cannot be opened, the result is 0. VmHWM is given in kB: "VmHWM:   12345 kB"
    // becomes "12345", and 12345 / 1024 gives about 12.06 MB.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

struct ChildResult
{
    double seconds = 0;
    double peakMb = 0;
};

// The result line the child printed last, or nothing when it failed.
std::optional<ChildResult> runChild(const QString& name, const QString& folder)
{
    QProcess child;
    // The child's stderr passes through to this process, so a failing step's message is still
    // seen, while stdout is kept here for parsing.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {FirstRunOption, name, folder});
    // There is no time limit, and a crash or any nonzero exit code counts as a failed run.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        return std::nullopt;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (!line.startsWith(ResultTag))
            continue;
        // "first-run: 0.012345678 34.500" gives the two numbers 0.012345678 and 34.500. The first
        // tagged line that splits into exactly two numbers is returned, and tagged lines with any
        // other count are passed over.
        const QList<QByteArray> numbers = line.mid(ResultTag.size()).simplified().split(' ');
        if (numbers.size() == 2)
            return ChildResult{numbers[0].toDouble(), numbers[1].toDouble()};
    }
    return std::nullopt;
}

void measureFirstRuns(benchmark::State& state, const QString& name, const QString& folder)
{
    double peakMb = 0;
    for (auto _ : state) {
        const std::optional<ChildResult> result = runChild(name, folder);
        if (!result) {
            state.SkipWithError("the first run failed");
            // The loop has to end after SkipWithError. The peak counter is still set from the
            // iterations that succeeded.
            break;
        }
        // With manual time, only the seconds the child's StepClock measured are counted, not
        // starting the process. Peak memory keeps the largest value over all iterations.
        state.SetIterationTime(result->seconds);
        peakMb = std::max(peakMb, result->peakMb);
    }
    state.counters["peak_MB"] = peakMb;
}

} // namespace

benchmark::internal::Benchmark* firstRunBenchmark(const char* name, FirstRunFolder folder,
                                                  FirstRunStep step)
{
    const QString stepName = QString::fromLatin1(name);
    // A second registration under the same name replaces the earlier step.
    steps().insert(stepName, std::move(step));
    return benchmark::RegisterBenchmark(name,
                                        [stepName, folder](benchmark::State& state) {
                                            // The folder is made here, in the parent, when the
                                            // benchmark runs. It reaches the child only as a
                                            // command-line argument.
                                            measureFirstRuns(state, stepName, folder(state));
                                        })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

std::optional<int> runFirstRunIfAsked(const QStringList& arguments)
{
    const auto option = arguments.indexOf(FirstRunOption);
    // Without the option, the process was started to run its benchmarks, so the caller goes on to
    // them.
    if (option < 0)
        return std::nullopt;
    const QString name = arguments.value(option + 1);
    // When the name is missing, value returns an empty string, and an unknown name yields an empty
    // function. Both end with exit code 1.
    const FirstRunStep step = steps().value(name);
    if (!step) {
        std::fprintf(stderr, "no first-run step named %s\n", qPrintable(name));
        return 1;
    }
    try {
        // The clock starts before the step, so everything the step does is timed unless it
        // restarts the clock. Stopping it again afterwards keeps the first time taken.
        StepClock clock;
        step(arguments.value(option + 2), clock);
        clock.stop();
        // This layout (tag, seconds, peak MB) is what runChild splits apart.
        std::printf("%s %.9f %.3f\n", ResultTag.constData(), clock.seconds(), peakMemoryMb());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), error.what());
        return 1;
    }
}

} // namespace kvr::bench
