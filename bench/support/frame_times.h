#pragma once

#include <benchmark/benchmark.h>

#include "playtest/player.h"
#include "support/timing.h"

// Times every frame that a game draws, from the player's input to the pixels. Frames in which nothing changes are not
// drawn and do not count. Building a screen has a budget of its own, so the frame that does it is kept apart.
class FrameTimes {
public:
    static constexpr double StrokeBudget = 8;
    static constexpr double AnimationBudget = 16;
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
