#pragma once

#include <compare>
#include <cstdint>

// A signed length of time in ticks of 100 nanoseconds. Lengths beyond some 14,000 years saturate, so that a wild
// number from outside cannot overflow a sum.
class TimeSpan {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(int64_t ticks) {
        TimeSpan span;
        span._ticks = ticks > Limit ? Limit : ticks < -Limit ? -Limit : ticks;
        return span;
    }
    static constexpr TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
    static constexpr TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
    static constexpr TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }

    constexpr int64_t Ticks() const { return _ticks; }

    // The whole parts of the span, as a countdown shows them.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }

    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return FromTicks(-_ticks); }
    // clang-tidy 14 takes the 0 that the defaulted comparison compares against for a null pointer.
    constexpr auto operator<=>(const TimeSpan&) const = default; // NOLINT(modernize-use-nullptr)

private:
    static constexpr int64_t Limit = INT64_MAX / 2;

    static constexpr TimeSpan FromUnits(double count, int64_t unit) {
        const double ticks = count * static_cast<double>(unit);
        const auto limit = static_cast<double>(Limit);
        if (ticks > -limit && ticks < limit) return FromTicks(static_cast<int64_t>(ticks + (ticks < 0 ? -0.5 : 0.5)));
        return FromTicks(ticks > 0 ? Limit : ticks < 0 ? -Limit : 0);
    }

    int64_t _ticks = 0;
};
