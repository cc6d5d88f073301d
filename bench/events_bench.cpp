// What the built-in schedule of events costs: building it once at start-up, and choosing from it every second.

#include <benchmark/benchmark.h>

#include "app/app.h"
#include "support/profile.h"

namespace {

const AppOptions InAMapEvent{.engine = {.now = DateTime(2027, 2, 10, 12)}};

void BuildEventSchedule(benchmark::State& state) {
    const Profile profile;
    const App app(InAMapEvent);
    for (auto _ : state) {
        if (EventCatalog::BuiltIn().UniversalController.Events().empty()) state.SkipWithError("There are no events");
    }
}
BENCHMARK(BuildEventSchedule)->Unit(benchmark::kMillisecond);

void ChooseCurrentEvent(benchmark::State& state) {
    const Profile profile;
    const App app(InAMapEvent);
    SeasonalEventManager::Instance().CurrentEvent();
    for (auto _ : state) benchmark::DoNotOptimize(SeasonalEventManager::Instance().CurrentEvent());
}
BENCHMARK(ChooseCurrentEvent)->Unit(benchmark::kMicrosecond);

} // namespace
