#include <map>

#include <benchmark/benchmark.h>

#include "support/level_shortcut.h"
#include "support/passed_pictures.h"
#include "support/profile.h"
#include "support/timing.h"
#include "ui/menu_controller.h"

namespace {

constexpr int Few = 50;
constexpr int Many = 5000;

// The times that one job takes with few solved pictures and with many.
class Costs {
public:
    void Measure(int pictures, const std::function<void()>& job) { _milliseconds[pictures].AddProcessorTimeOf(job); }

    void Report(benchmark::State& state, const std::string& name) {
        const double few = state.counters[name + "_50_ms"] = _milliseconds[Few].Median();
        const double many = state.counters[name + "_5000_ms"] = _milliseconds[Many].Median();
        state.counters[name + "_ratio"] = many / few;
    }

private:
    std::map<int, Samples> _milliseconds;
};

// Opening lasts until the first frame is drawn; scrolling is a drag over most of the window in 30 drawn frames. The two
// sizes take turns, so that a busy machine slows both alike.
void OpenAndScrollTheCollection(benchmark::State& state) {
    const Profile profile;
    Playtest game;
    SkipToLevel(game, 10);
    Costs opening, scrolling;
    for (auto _ : state) {
        for (const int pictures : {Few, Many}) {
            PassPictures(pictures);
            opening.Measure(pictures, [&] {
                MenuController::Instance().OpenMenu("Collection", true);
                game.Frame();
            });
            game.Down(1, {270, 900});
            scrolling.Measure(pictures, [&] {
                for (double y = 875; y >= 150; y -= 25) {
                    game.Move(1, {270, y});
                    game.Frame();
                }
            });
            game.Up(1);
            MenuController::Instance().CloseCurrentScreen(true);
            game.Wait(0.1);
        }
    }
    opening.Report(state, "open");
    scrolling.Report(state, "scroll");
}
BENCHMARK(OpenAndScrollTheCollection)->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace
