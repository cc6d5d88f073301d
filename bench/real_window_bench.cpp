// The real program in a real window, started as a player starts it: nothing in the environment says how to draw, so
// the game chooses its scene graph itself. The budgets are those of a machine without a GPU, in a 540 x 1080 window.

#include <QDir>

#include "engine/frame/real_time_driver.h"
#include "engine/io/paths.h"
#include "support/budget.h"
#include "support/daily_calendar.h"
#include "support/process_memory.h"
#include "support/profile.h"
#include "support/timing.h"
#include "support/veteran.h"
#include "support/virtual_desktop.h"
#include "support/windowed_program.h"

namespace {

constexpr int StartUpSeconds = 4;
constexpr int MeasuredSeconds = 5;
constexpr int SecondsOnEachScreen = 3;

// The window, and a screen on which the game opens one of that size.
struct Window {
    QSize size;
    QSize screen;
    bool judged;
};
const Window Phone{.size = {540, 1080}, .screen = {1200, 1200}, .judged = true};
const Window Large{.size = {1440, 2880}, .screen = {1700, 3200}, .judged = false};

// The desktop's, with nothing of Qt's in it.
QProcessEnvironment AsAPlayerStartsIt(const VirtualDesktop& desktop) {
    QProcessEnvironment environment = desktop.environment;
    for (const QString& name : environment.keys()) {
        if (name.startsWith("QT_") || name.startsWith("QSG_")) environment.remove(name);
    }
    return environment;
}

// The figure is a counter; where the window is one that has a budget, it is also judged.
void Show(const Window& window, benchmark::State& state, const char* counter, double budget, const std::string& unit) {
    if (window.judged) Judge(state, state.counters[counter], budget, unit);
}

// A new player's first screen is the how-to-play, whose slides play until tapped.
void RealWindowAnimating(benchmark::State& state, Window window) {
    const Profile profile;
    const VirtualDesktop desktop(window.screen);
    WindowedProgram game("pelmora", AsAPlayerStartsIt(desktop));
    game.AwaitFirstFrame();
    game.RunFor(StartUpSeconds);
    state.counters["software"] = game.DrawsInSoftware();
    clockid_t clock{};
    clock_getcpuclockid(static_cast<pid_t>(game.processId()), &clock);
    const Stopwatch watch(clock);
    for (auto _ : state) state.counters["frames_a_second"] = double(game.RunFor(MeasuredSeconds)) / MeasuredSeconds;
    if (state.counters["frames_a_second"] < 10) state.SkipWithError("The screen hardly animates");
    state.counters["percent_of_a_core"] = 100 * watch.Processor() / watch.Real();
    Show(window, state, "percent_of_a_core", 15, "% of a core");
}
BENCHMARK_CAPTURE(RealWindowAnimating, phone, Phone)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(RealWindowAnimating, large, Large)->Iterations(1)->Unit(benchmark::kSecond);

// What is resident on the start screen, and the peak over the calendar, the collection and a game.
void RealWindowMemory(benchmark::State& state, Window window) {
    const Profile profile;
    const DateTime now = RealTimeDriver::SystemTime().ToLocal();
    InstallNewPlayer(now);
    std::vector<QPointF> tour;
    {
        Playtest rehearsal({.date = now, .window = window.size});
        ReachStartScreen(rehearsal);
        for (const char* control : {"tab_daily", "tab_collection", "tab_main", "play"})
            tour.push_back(rehearsal.Look().FindAll(control).at(0).rect.center());
    }

    const VirtualDesktop desktop(window.screen);
    WindowedProgram game("pelmora", AsAPlayerStartsIt(desktop));
    game.AwaitFirstFrame();
    game.RunFor(StartUpSeconds);
    const QString process = QString::number(game.processId());
    state.counters["software"] = game.DrawsInSoftware();
    Samples frames;
    for (auto _ : state) {
        state.counters["start_screen_MB"] = ProcessMegabytes("VmRSS", process);
        for (const QPointF& control : tour) {
            desktop.Click(control);
            game.RunFor(SecondsOnEachScreen, &frames);
        }
        state.counters["tour_peak_MB"] = ProcessMegabytes("VmHWM", process);
    }
    state.counters["tour_frame_p99_ms"] = frames.Percentile(99);
    Show(window, state, "start_screen_MB", 100, "MB on the start screen");
}
BENCHMARK_CAPTURE(RealWindowMemory, phone, Phone)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(RealWindowMemory, large, Large)->Iterations(1)->Unit(benchmark::kSecond);

double MillisecondsToFirstFrame(const QString& name, const QProcessEnvironment& environment,
                                const QStringList& arguments = {}) {
    const Stopwatch watch;
    WindowedProgram program(name, environment, arguments);
    program.AwaitFirstFrame();
    return watch.Real();
}

// The empty window draws on the scene graph that the game chose, in the game's render loop.
void RealWindowLaunch(benchmark::State& state, Window window, bool isFirstLaunch) {
    const Profile profile;
    InstallNewPlayer(RealTimeDriver::SystemTime().ToLocal());
    const VirtualDesktop desktop(window.screen);
    const QProcessEnvironment environment = AsAPlayerStartsIt(desktop);
    QProcessEnvironment emptyEnvironment = environment;
    emptyEnvironment.insert("QSG_RENDER_LOOP", "basic");
    {
        WindowedProgram game("pelmora", environment);
        game.AwaitFirstFrame();
        state.counters["software"] = game.DrawsInSoftware();
        if (game.DrawsInSoftware()) emptyEnvironment.insert("QT_QUICK_BACKEND", "software");
    }
    const QStringList size{QString::number(window.size.width()), QString::number(window.size.height())};
    Samples game, empty;
    for (auto _ : state) {
        if (isFirstLaunch) {
            QDir(Paths::Data()).removeRecursively();
            QDir(Paths::State()).removeRecursively();
        }
        game.Add(MillisecondsToFirstFrame("pelmora", environment));
        empty.Add(MillisecondsToFirstFrame("empty_window", emptyEnvironment, size));
    }
    state.counters["game_ms"] = game.Median();
    state.counters["empty_window_ms"] = empty.Median();
    state.counters["times_an_empty_window"] = game.Median() / empty.Median();
    Show(window, state, "times_an_empty_window", 2, "times an empty window");
}
BENCHMARK_CAPTURE(RealWindowLaunch, phone_first, Phone, true)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RealWindowLaunch, phone_later, Phone, false)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RealWindowLaunch, large_first, Large, true)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RealWindowLaunch, large_later, Large, false)->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace
