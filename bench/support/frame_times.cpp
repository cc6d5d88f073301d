/*
 * Times the steps of a running game and files each drawn one either as an ordinary frame or as one
 * that builds a screen. The start of a step restarts the stopwatch, a new child of the stage
 * raises a flag, and the end of the step files the time and clears the flag. Only the ordinary
 * frames are judged.
 */
#include "support/frame_times.h"

#include "engine/game_window.h"
#include "support/budget.h"

void FrameTimes::Watch(Player& game) {
    // What has been played undrawn so far would all fall into the first frame.
    game.Screenshot();
    game.DrawEveryFrame();
    game.StepBegins.Connect(&_lifetime, [this] { _step = Stopwatch(); });
    game.StepEnded.Connect(&_lifetime, [this](bool drawn) { OnStepEnded(drawn); });
    const QQuickItem* stage = GameWindow::Instance().Stage();
    // The signal comes for removals too, so `screens` keeps the last count: going from 2 children
    // to 3 marks a build, going from 3 to 2 does not.
    QObject::connect(stage, &QQuickItem::childrenChanged, &_lifetime,
                     [this, stage, screens = stage->childItems().size()]() mutable {
                         const qsizetype before = std::exchange(screens, stage->childItems().size());
                         if (screens > before) _builds = true;
                     });
}

void FrameTimes::OnStepEnded(bool drawn) {
    // Leaves the flag raised, so that a build in an undrawn step is charged to the next drawn
    // frame.
    if (!drawn) return;
    if (std::exchange(_builds, false)) return _building.Add(_step.Processor());
    _real.Add(_step.Real());
    _processor.Add(_step.Processor());
}

void FrameTimes::Report(benchmark::State& state, double budget) const {
    // Must come first, since the percentiles below throw on an empty set.
    if (_real.Count() == 0) return state.SkipWithError("No frame was drawn");
    state.counters["frames"] = double(_real.Count());
    state.counters["median_ms"] = _processor.Median();
    state.counters["max_ms"] = _processor.Max();
    state.counters["p99_wall_ms"] = _real.Percentile(99);
    if (_building.Count() > 0) state.counters["max_build_ms"] = _building.Max();
    Judge(state, _processor.Percentile(99), budget, "CPU ms a frame, 99th percentile");
}

void TimeFrames(benchmark::State& state, Player& game, const std::function<void()>& scene, double budget) {
    FrameTimes times;
    times.Watch(game);
    for (auto _ : state) scene();
    times.Report(state, budget);
}

void InBothWindows(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("width")->Arg(540)->Arg(1440)->Unit(benchmark::kMillisecond);
}

QSize WindowOf(const benchmark::State& state) {
    return {int(state.range(0)), int(2 * state.range(0))};
}

double AnimationBudgetOf(const benchmark::State& state) {
    return WindowOf(state).width() > 540 ? FrameTimes::LargeWindowBudget : FrameTimes::AnimationBudget;
}
