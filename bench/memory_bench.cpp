/*
 * Judges the game's memory by running long_play as a child process and reading the megabytes it
 * prints. The tour's peak is compared with that of an empty window, and the level run with its own
 * earlier figure. A child that fails throws, so its output is never taken for a measurement.
 */
#include "support/budget.h"
#include "support/process_memory.h"
#include "support/windowed_program.h"

namespace {

// The megabytes that it prints.
QByteArrayList LongPlay(const QString& what) {
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/long_play", {what});
    // The -1 lifts the default limit of 30 seconds.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error("long_play failed: " + process.readAllStandardError().toStdString());
    return process.readAll().split('\n');
}

void PeakMemoryOfTheTour(benchmark::State& state) {
    WindowedProgram window("empty_window");
    window.AwaitFirstFrame();
    const double empty = state.counters["empty_window_MB"] =
        ProcessMegabytes("VmHWM", QString::number(window.processId()));
    for (auto _ : state) state.counters["tour_MB"] = LongPlay("tour").at(0).toDouble();
    Judge(state, state.counters["tour_MB"] / empty, 4, "times an empty window");
}
BENCHMARK(PeakMemoryOfTheTour)->Iterations(1)->Unit(benchmark::kSecond);

void MemoryAfter200Levels(benchmark::State& state) {
    QByteArrayList megabytes;
    for (auto _ : state) megabytes = LongPlay("levels");
    const double early = state.counters["after_20_MB"] = megabytes.at(0).toDouble();
    const double late = state.counters["after_200_MB"] = megabytes.at(1).toDouble();
    // Growth from 200 MB to 210 MB gives 5, within the budget of 10.
    Judge(state, 100 * (late / early - 1), 10, "% more than after 20");
}
BENCHMARK(MemoryAfter200Levels)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
