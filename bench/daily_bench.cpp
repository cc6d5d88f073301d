#include <chrono>

#include <benchmark/benchmark.h>

#include "daily_challenge/model/dc_session.h"
#include "support/daily_calendar.h"
#include "support/profile.h"

namespace {

// Two years of play, with one day missed each month so that no trophy is due.
void WriteHistory() {
    DailyHistory history{.installed = {2025, 1, 1}};
    for (DateTime month = history.installed; month.Year() < 2027; month = month.AddMonths(1)) history.Solved(month, 26);
    history.Write();
}

// Every frame is drawn, from the finger's press to the end of the glide. The grid is refilled in the worst one.
void MonthSwipeFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int DragFrames = 12;
    constexpr int SwipeFrames = 48;
    constexpr int MonthsBack = 12;
    const Profile profile;
    WriteHistory();
    Playtest game;
    OpenCalendar(game);
    game.Frame();

    int frame = 0;
    std::array<double, SwipeFrames> milliseconds{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const int step = frame % SwipeFrames;
        const int direction = frame++ / SwipeFrames / MonthsBack % 2 == 0 ? 1 : -1;
        const QPointF finger(270 + direction * step * 15, 240);
        if (step == 0) game.Down(0, finger);
        if (step > 0 && step < DragFrames) game.Move(0, finger);
        if (step == DragFrames) game.Up(0);
        game.Frame();
        milliseconds[step] += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    state.counters["worst_frame_ms"] = std::ranges::max(milliseconds) * SwipeFrames / frame;
}
BENCHMARK(MonthSwipeFrame)->Unit(benchmark::kMillisecond)->Iterations(48 * 24);

void SaveTwoYearsOfDays(benchmark::State& state) {
    const Profile profile;
    WriteHistory();
    const Playtest game;
    for (auto _ : state) Corvane::DailyChallenge::DCSession::Instance().SaveProgress();
}
BENCHMARK(SaveTwoYearsOfDays)->Unit(benchmark::kMillisecond);

} // namespace
