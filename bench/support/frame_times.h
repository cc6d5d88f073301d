#pragma once

#include <benchmark/benchmark.h>

#include "playtest/player.h"
#include "support/timing.h"

// Times every frame that a game draws, from the player's input to the pixels. Frames in which nothing changes are not
// drawn and do not count. Building a screen has a budget of its own, so the frame that does it is kept apart.
class FrameTimes {
public:
    // Half of a frame at 60 Hz, so that a machine half as fast keeps up; a stroke has a quarter.
    static constexpr double StrokeBudget = 4;
    static constexpr double AnimationBudget = 8;
    // A window of 1440 x 2880 has eight times the pixels of a phone's.
    static constexpr double LargeWindowBudget = 16;
    static constexpr double BuildBudget = 100;

    // Lasts as long as both do.
    void Watch(Player& game);
    // Judges the 99th percentile.
    void Report(benchmark::State& state, double budget) const;

private:
    void OnStepEnded(bool drawn);

    Stopwatch _step;
    bool _builds = false;
    Samples _real;
    Samples _processor;
    Samples _building;
    QObject _lifetime;
};

// Runs the scene once for each iteration, and judges its frames.
void TimeFrames(benchmark::State& state, Player& game, const std::function<void()>& scene,
                double budget = FrameTimes::AnimationBudget);

// Runs a benchmark in the 540 x 1080 window of a phone and in a 1440 x 2880 one. Its argument is the window's width.
void InBothWindows(benchmark::internal::Benchmark* benchmark);
QSize WindowOf(const benchmark::State& state);
double AnimationBudgetOf(const benchmark::State& state);
