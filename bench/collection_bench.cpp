#include <benchmark/benchmark.h>

#include "support/level_shortcut.h"
#include "support/passed_pictures.h"
#include "support/profile.h"
#include "ui/menu_controller.h"

// The argument is the number of solved pictures: the cost must not grow with it.

namespace {

// From the request to the screen's first drawn frame.
void OpenTheCollection(benchmark::State& state) {
    const Profile profile;
    Playtest game;
    SkipToLevel(game, 10);
    PassPictures(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MenuController::Instance().OpenMenu("Collection", true);
        game.Frame();
        state.PauseTiming();
        MenuController::Instance().CloseCurrentScreen(true);
        game.Wait(0.1);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenTheCollection)->Arg(50)->Arg(5000)->Iterations(100)->Unit(benchmark::kMillisecond);

// A finger drags the grid up by most of the window and back down, in 60 drawn frames.
void ScrollTheCollection(benchmark::State& state) {
    const Profile profile;
    Playtest game;
    SkipToLevel(game, 10);
    PassPictures(static_cast<int>(state.range(0)));
    game.Press("tab_collection");
    game.Await("Collection");
    game.Down(1, {270, 900});
    for (auto _ : state) {
        for (int frame = -29; frame <= 30; ++frame) {
            game.Move(1, {270, 150.0 + 25 * std::abs(frame)});
            game.Frame();
        }
    }
}
BENCHMARK(ScrollTheCollection)->Arg(50)->Arg(5000)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
