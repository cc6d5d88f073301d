#include <map>

#include <benchmark/benchmark.h>

#include "support/budget.h"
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

    void Report(benchmark::State& state) {
        const double few = state.counters["with_50_ms"] = _milliseconds[Few].Median();
        const double many = state.counters["with_5000_ms"] = _milliseconds[Many].Median();
        Judge(state, many / few, 1.2, "times the cost with 50 pictures");
    }

private:
    std::map<int, Samples> _milliseconds;
};

enum class Judged { Opening, Scrolling };

// Opening lasts until the first frame is drawn; scrolling is a drag over most of the window in 30 drawn frames. The two
// sizes take turns, so that a busy machine slows both alike.
void TheCollectionWith5000Pictures(benchmark::State& state, Judged judged) {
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
    (judged == Judged::Opening ? opening : scrolling).Report(state);
}
BENCHMARK_CAPTURE(TheCollectionWith5000Pictures, opening, Judged::Opening)
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TheCollectionWith5000Pictures, scrolling, Judged::Scrolling)
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

} // namespace
