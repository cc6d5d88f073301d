#pragma once

#include "base/date_time.h"

// The game's only clocks. All are in seconds and stand still within a frame.
namespace Time {

// Game time stops while the app is paused, and a long frame counts as a third of a second.
double Game();
double Delta();
// Real (unscaled) time since the start never stops.
double Real();
double UnscaledDelta();

// The wall clock, in local time unless said otherwise.
DateTime Now();
DateTime UtcNow();
DateTime Today();

void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

} // namespace Time

enum class TimeScale { Game, Unscaled };

inline double TimeOn(TimeScale scale) {
    return scale == TimeScale::Game ? Time::Game() : Time::Real();
}

// Whether that clock has come to `moment`, forgiving the rounding of summed frame lengths.
inline bool HasReached(TimeScale scale, double moment) {
    return TimeOn(scale) + 1e-7 >= moment;
}

// The game's only source of chance, seeded by whoever runs the game.
namespace Random {

// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
double Range(double min, double max);

} // namespace Random
