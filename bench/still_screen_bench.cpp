// The real program in a real window, left alone on each of its main screens.

#include "engine/frame/real_time_driver.h"
#include "support/budget.h"
#include "support/daily_calendar.h"
#include "support/profile.h"
#include "support/timing.h"
#include "support/veteran.h"
#include "support/virtual_desktop.h"
#include "support/windowed_program.h"

namespace {

constexpr int StartUpSeconds = 3;
constexpr int SettlingSeconds = 3;
constexpr int MeasuredSeconds = 5;

// `control` leads from the start screen to the screen in question.
void StillScreen(benchmark::State& state, const char* control) {
    const Profile profile;
    const DateTime now = RealTimeDriver::SystemTime().ToLocal();
    InstallNewPlayer(now);
    std::optional<QPointF> way;
    if (control) {
        // The measured program is another process, whose controls cannot be looked up from here. A
        // rehearsal on the same date finds the middle of the control instead, and ends with this
        // block, before the real program starts on the same profile.
        Playtest rehearsal({.date = now});
        ReachStartScreen(rehearsal);
        way = rehearsal.Look().FindAll(control).at(0).rect.center();
    }

    const VirtualDesktop desktop;
    WindowedProgram game("pelmora", desktop.environment);
    game.AwaitFirstFrame();
    game.RunFor(StartUpSeconds);
    if (way) desktop.Click(*way);
    // RunFor also empties the log, so frames drawn while the screen settles are not counted among
    // the measured ones.
    game.RunFor(SettlingSeconds);
    clockid_t clock{};
    clock_getcpuclockid(static_cast<pid_t>(game.processId()), &clock);
    // Reads the processor time of the game's process, not of the benchmark, which mostly waits.
    const Stopwatch watch(clock);
    for (auto _ : state) state.counters["frames_a_second"] = double(game.RunFor(MeasuredSeconds)) / MeasuredSeconds;
    // For example, 25 ms of processor time in 5000 ms is 0.5 % of a core.
    Judge(state, 100 * watch.Processor() / watch.Real(), 1, "% of a core");
}
BENCHMARK_CAPTURE(StillScreen, start, nullptr)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(StillScreen, game, "play")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(StillScreen, calendar, "tab_daily")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(StillScreen, collection, "tab_collection")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
