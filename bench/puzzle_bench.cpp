#include <algorithm>
#include <ctime>

#include <benchmark/benchmark.h>

#include "support/board_player.h"
#include "support/level_shortcut.h"
#include "support/profile.h"
#include "ui/menu_controller.h"

// All of these play a 20 x 20 multicolour level in a 540 x 1080 window, drawn without a GPU.

namespace {

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Times whole frames, from the player's input to the drawn pixels, and reports the slow ones. On a busy machine the
// processor time is the figure to trust.
class FrameTimes {
public:
    FrameTimes(benchmark::State& state, Playtest& game) : _state(state), _game(game) {}

    ~FrameTimes() {
        std::ranges::sort(_real);
        std::ranges::sort(_processor);
        _state.counters["median_ms"] = _real[_real.size() / 2];
        _state.counters["p99_ms"] = _real[_real.size() * 99 / 100];
        _state.counters["p99_cpu_ms"] = _processor[_processor.size() * 99 / 100];
        _state.counters["max_cpu_ms"] = _processor.back();
    }

    void Frame(const std::function<void()>& input = [] {}) {
        const double real = Milliseconds(CLOCK_MONOTONIC);
        const double processor = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        input();
        _game.Frame();
        _real.push_back(Milliseconds(CLOCK_MONOTONIC) - real);
        _processor.push_back(Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processor);
    }

    void Run(double seconds) {
        for (int frame = 0; frame < seconds / Player::FrameSeconds; ++frame) Frame();
    }

private:
    benchmark::State& _state;
    Playtest& _game;
    std::vector<double> _real;
    std::vector<double> _processor;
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

// With zoom on, a tap is decided when the finger lifts and a resting finger after a tenth of a second, or six frames.
void FramesUntilATouchIsDrawn(benchmark::State& state) {
    const Profile profile;
    Playtest game;
    OpenLevel(game, 20);
    BoardPlayer player(game);
    const auto framesUntilDrawn = [&](bool lifts) {
        const BoardPlayer::Mark mark = player.MissingMarks().front();
        const QPointF centre = player.Board().Centre(mark.cell);
        player.ChooseColour(mark.colour);
        lifts ? game.Tap(centre) : game.Down(1, centre);
        int frames = 1;
        for (; frames < 60 && game.Screenshot().pixelColor(centre.toPoint()) != QColor("#" + mark.colour); ++frames)
            game.Frame();
        return frames;
    };
    for (auto _ : state) {
        state.counters["after_lift"] = framesUntilDrawn(true);
        state.counters["after_press"] = framesUntilDrawn(false);
        game.Up(1);
    }
}
BENCHMARK(FramesUntilATouchIsDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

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

// From the winning tap, whose frame also builds the win screen, until the confetti has fallen.
void FramesDuringRevealAndConfetti(benchmark::State& state) {
    const Profile profile;
    Playtest game;
    OpenLevel(game, 20);
    BoardPlayer player(game);
    player.Solve(1);
    const BoardPlayer::Mark last = player.MissingMarks().front();
    player.ChooseColour(last.colour);
    game.Down(1, player.Board().Centre(last.cell));
    game.Frame();

    FrameTimes times(state, game);
    for (auto _ : state) {
        times.Frame([&] { game.Up(1); });
        times.Run(6);
    }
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
