// All of these play a 20 x 20 multicolour level in a 540 x 1080 window, drawn without a GPU; the animations also in a
// large window.

#include "support/board_player.h"
#include "support/budget.h"
#include "support/frame_times.h"
#include "support/level_shortcut.h"
#include "support/profile.h"

namespace {

// Draws the whole picture in strokes along its rows, a cell a frame, with the waves of the lines that they complete.
void FramesOfStrokes(benchmark::State& state) {
    const Profile profile;
    Playtest game;
    OpenLevel(game, 20);
    BoardPlayer player(game);
    const SeenBoard board = player.Board();
    std::vector<BoardPlayer::Mark> marks = player.MissingMarks();
    marks.pop_back();

    const auto draw = [&] {
        for (auto mark = marks.begin(); mark != marks.end();) {
            player.ChooseColour(mark->colour);
            game.Down(1, board.Centre(mark->cell));
            for (auto previous = mark++;
                 mark != marks.end() && mark->colour == previous->colour && mark->cell == previous->cell + QPoint(1, 0);
                 previous = mark++)
                game.Move(1, board.Centre(mark->cell));
            game.Up(1);
        }
    };
    TimeFrames(state, game, draw, FrameTimes::StrokeBudget);
}
BENCHMARK(FramesOfStrokes)->Iterations(1)->Unit(benchmark::kMillisecond);

// With zoom on, a tap is decided when the finger lifts, and a resting finger after a tenth of a second: six frames.
// Either way the cell is drawn in the frame that decides.
void FramesUntilATouchIsDrawn(benchmark::State& state, bool lifts, int budget) {
    const Profile profile;
    Playtest game;
    OpenLevel(game, 20);
    BoardPlayer player(game);
    int frames = 0;
    for (auto _ : state) {
        const BoardPlayer::Mark mark = player.MissingMarks().front();
        const QPointF centre = player.Board().Centre(mark.cell);
        player.ChooseColour(mark.colour);
        lifts ? game.Tap(centre) : game.Down(1, centre);
        for (frames = 1; frames < 60 && game.Screenshot().pixelColor(centre.toPoint()) != QColor("#" + mark.colour);
             ++frames)
            game.Frame();
        if (!lifts) game.Up(1);
    }
    Judge(state, frames, budget, "frames until the cell shows");
}
BENCHMARK_CAPTURE(FramesUntilATouchIsDrawn, tap, true, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FramesUntilATouchIsDrawn, resting_finger, false, 6)->Iterations(1)->Unit(benchmark::kMillisecond);

void FramesOfZoom(benchmark::State& state) {
    const Profile profile;
    Playtest game({.window = WindowOf(state)});
    OpenLevel(game, 20);
    BoardPlayer player(game);
    player.Solve(1);
    player.ChooseCross();
    for (const QPoint cell : player.EmptyCells()) player.TapCell(cell);
    game.Wait(1);
    TimeFrames(
        state, game,
        [&] {
            for (const char* button : {"zoom_in", "zoom_out"}) {
                game.Down(1, game.Look().Find(button)->rect.center());
                game.Wait(1.1);
                game.Up(1);
            }
        },
        AnimationBudgetOf(state));
}
BENCHMARK(FramesOfZoom)->Iterations(3)->Apply(InBothWindows);

// From the winning tap until the confetti has fallen and the buttons have come.
void FramesOfRevealAndConfetti(benchmark::State& state) {
    const Profile profile;
    Playtest game({.window = WindowOf(state)});
    OpenLevel(game, 20);
    BoardPlayer player(game);
    player.Solve(1);
    TimeFrames(
        state, game,
        [&] {
            player.Solve();
            game.Wait(8);
        },
        AnimationBudgetOf(state));
}
BENCHMARK(FramesOfRevealAndConfetti)->Iterations(1)->Apply(InBothWindows);

} // namespace
