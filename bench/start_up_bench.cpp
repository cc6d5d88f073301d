// The two things compared take turns, so that whatever else the machine is doing slows both alike.

#include "engine/frame/real_time_driver.h"
#include "engine/io/paths.h"
#include "support/budget.h"
#include "support/profile.h"
#include "support/timing.h"
#include "support/veteran.h"
#include "support/windowed_program.h"

namespace {

double MillisecondsToFirstFrame(const QString& name) {
    const Stopwatch watch;
    WindowedProgram program(name);
    program.AwaitFirstFrame();
    // The time is read before the destructor stops the program, so closing it is not counted.
    return watch.Real();
}

void StartToFirstFrame(benchmark::State& state, bool isFirstLaunch) {
    const Profile profile;
    InstallNewPlayer(RealTimeDriver::SystemTime().ToLocal());
    Samples game, empty;
    for (auto _ : state) {
        // Done in the loop rather than once before it, so that each start of the game finds the
        // folder gone and not what the start before left in it.
        if (isFirstLaunch) QDir(Paths::Data()).removeRecursively();
        game.Add(MillisecondsToFirstFrame("pelmora"));
        empty.Add(MillisecondsToFirstFrame("empty_window"));
    }
    state.counters["game_ms"] = game.Median();
    state.counters["empty_window_ms"] = empty.Median();
    // A ratio of medians: 900 ms for the game against 400 ms for the empty window gives 2.25,
    // within the budget of 3.
    Judge(state, game.Median() / empty.Median(), 3, "times an empty window");
}
BENCHMARK_CAPTURE(StartToFirstFrame, first_launch, true)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstFrame, later_launch, false)->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace
