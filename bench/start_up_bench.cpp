#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>

#include "engine/io/paths.h"
#include "support/profile.h"

namespace {

// Runs a program of ours until Qt logs its first frame. Nothing when no frame comes.
std::optional<double> SecondsToFirstFrame(const QString& program) {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);

    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationDirPath() + "/" + program, {});
    std::optional<double> seconds;
    QByteArray log;
    while (!seconds && process.waitForReadyRead()) {
        log += process.readAll();
        if (log.contains("Frame rendered")) seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    }
    process.terminate();
    process.waitForFinished();
    return seconds;
}

// The two programs take turns, so that whatever else the machine is doing slows both alike.
void ProcessStartToFirstFrame(benchmark::State& state, bool isFirstLaunch) {
    const Profile profile;
    double gameTotal = 0;
    double emptyTotal = 0;
    SecondsToFirstFrame("pelmora");
    for (auto _ : state) {
        if (isFirstLaunch) QDir(Paths::Data()).removeRecursively();
        const auto game = SecondsToFirstFrame("pelmora");
        const auto empty = SecondsToFirstFrame("empty_window");
        if (!game || !empty) return state.SkipWithError("No frame was drawn");
        state.SetIterationTime(*game);
        gameTotal += *game;
        emptyTotal += *empty;
    }
    state.counters["empty_window_ms"] = {emptyTotal * 1000, benchmark::Counter::kAvgIterations};
    state.counters["times_empty_window"] = gameTotal / emptyTotal;
}
BENCHMARK_CAPTURE(ProcessStartToFirstFrame, first_launch, true)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProcessStartToFirstFrame, later_launch, false)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
