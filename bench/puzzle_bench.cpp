#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "support/board_player.h"
#include "support/level_shortcut.h"
#include "support/profile.h"
#include "ui/menu_controller.h"

// All of these play a 20 x 20 multicolour level in a 540 x 1080 window, drawn without a GPU.

namespace {

// Times whole frames, from the player's input to the drawn pixels, and reports the slow ones.
class FrameTimes {
public:
    FrameTimes(benchmark::State& state, Playtest& game) : _state(state), _game(game) {}

    ~FrameTimes() {
        std::ranges::sort(_milliseconds);
        _state.counters["median_ms"] = _milliseconds[_milliseconds.size() / 2];
        _state.counters["p99_ms"] = _milliseconds[_milliseconds.size() * 99 / 100];
        _state.counters["frames"] = double(_milliseconds.size());
    }

    void Frame(const std::function<void()>& input = [] {}) {
        const auto start = std::chrono::steady_clock::now();
        input();
        _game.Frame();
        _milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    void Run(double seconds) {
        for (int frame = 0; frame < seconds / Player::FrameSeconds; ++frame) Frame();
    }

private:
    benchmark::State& _state;
    Playtest& _game;
    std::vector<double> _milliseconds;
};

// Draws the whole picture in strokes along its rows, a cell a frame, with the waves of the lines that they complete.
void FramesDuringStrokes(benchmark::State& state) {
    const Profile profile;
    Playtest game;
    OpenLevel(game, 20);
    BoardPlayer player(game);
    const SeenBoard board = player.Board();
    std::vector<BoardPlayer::Mark> marks = player.MissingMarks();
    marks.pop_back();

    FrameTimes times(state, game);
    for (auto _ : state) {
        for (auto mark = marks.begin(); mark != marks.end();) {
            player.ChooseColour(mark->colour);
            game.Frame();
            times.Frame([&] { game.Down(1, board.Centre(mark->cell)); });
            for (auto previous = mark++;
                 mark != marks.end() && mark->colour == previous->colour && mark->cell == previous->cell + QPoint(1, 0);
                 previous = mark++)
                times.Frame([&] { game.Move(1, board.Centre(mark->cell)); });
            times.Frame([&] { game.Up(1); });
        }
    }
}
BENCHMARK(FramesDuringStrokes)->Iterations(1)->Unit(benchmark::kMillisecond);

void FramesDuringZoom(benchmark::State& state) {
    const Profile profile;
    Playtest game;
    OpenLevel(game, 20);
    BoardPlayer player(game);
    player.Solve(1);
    player.ChooseCross();
    for (const QPoint cell : player.EmptyCells()) player.TapCell(cell);
    game.Wait(1);
    game.Frame();

    FrameTimes times(state, game);
    for (auto _ : state) {
        for (const char* button : {"zoom_in", "zoom_out"}) {
            game.Down(1, game.Look().Find(button)->rect.center());
            times.Run(1.1);
            game.Up(1);
        }
    }
}
BENCHMARK(FramesDuringZoom)->Iterations(3)->Unit(benchmark::kMillisecond);

// From the frame after the winning tap until the win screen's confetti has fallen.
void FramesDuringRevealAndConfetti(benchmark::State& state) {
    const Profile profile;
    Playtest game;
    OpenLevel(game, 20);
    BoardPlayer(game).Solve();
    game.Frame();

    FrameTimes times(state, game);
    for (auto _ : state) times.Run(6);
}
BENCHMARK(FramesDuringRevealAndConfetti)->Iterations(1)->Unit(benchmark::kMillisecond);

// From the request to the screen's first drawn frame.
void BuildTheGameScreen(benchmark::State& state) {
    const Profile profile;
    Playtest game;
    for (auto _ : state) {
        state.PauseTiming();
        SkipToLevel(game, 20);
        game.Frame();
        state.ResumeTiming();
        MenuController::Instance().OpenMenu("Game", true);
        game.Frame();
    }
}
BENCHMARK(BuildTheGameScreen)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
