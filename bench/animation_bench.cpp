// The animations outside the board, in a 540 x 1080 window, drawn without a GPU.

#include "events/model/seasonal_event_manager.h"
#include "support/board_player.h"
#include "support/daily_calendar.h"
#include "support/frame_times.h"
#include "support/level_shortcut.h"
#include "support/passed_pictures.h"
#include "support/profile.h"
#include "support/veteran.h"
#include "tour/tour.h"

namespace {

const DateTime InACardEvent(2026, 12, 26, 12);
const DateTime InAMapEvent(2027, 2, 10, 12);

// A player who has just come to the start screen.
struct Visit {
    explicit Visit(DateTime date = InACardEvent) {
        InstallNewPlayer(date);
        game.emplace(PlaytestOptions{.date = date});
        ReachStartScreen(*game);
    }

    // Presses each, and watches what comes of it.
    void Press(std::initializer_list<const char*> controls, double seconds = 0.7) {
        for (const char* control : controls) {
            game->Press(control);
            game->Wait(seconds);
        }
    }

    void Fling(QPointF from, QPointF by, int times) {
        for (int fling = 0; fling < times; ++fling) {
            game->Drag(from, from + by);
            game->Wait(0.6);
        }
    }

    Profile profile;
    std::optional<Playtest> game;
};

void FramesOfSplashAndStartScreen(benchmark::State& state) {
    const Profile profile;
    InstallNewPlayer(InACardEvent);
    FrameTimes times;
    for (auto _ : state) {
        Playtest game;
        times.Watch(game);
        game.Wait(5);
    }
    times.Report(state, FrameTimes::AnimationBudget);
}
BENCHMARK(FramesOfSplashAndStartScreen)->Iterations(2)->Unit(benchmark::kMillisecond);

void FramesOfScreenSlides(benchmark::State& state) {
    Visit visit;
    PassPictures(12);
    TimeFrames(state, *visit.game, [&] {
        visit.Press({"play", "settings", "back", "back", "awards", "back", "tab_daily", "tab_collection", "tab_main"});
    });
}
BENCHMARK(FramesOfScreenSlides)->Iterations(2)->Unit(benchmark::kMillisecond);

void FramesOfPopupsAndSheets(benchmark::State& state) {
    Visit visit;
    PassPictures(12);
    visit.Press({"tab_collection"});
    TimeFrames(state, *visit.game, [&] { visit.Press({"info", "action", "picture", "cancel"}); });
}
BENCHMARK(FramesOfPopupsAndSheets)->Iterations(4)->Unit(benchmark::kMillisecond);

void FramesOfCollectionScrolling(benchmark::State& state) {
    Visit visit;
    PassPictures(400);
    visit.Press({"tab_collection"});
    TimeFrames(state, *visit.game, [&] { visit.Fling({270, 850}, {0, -500}, 6); });
}
BENCHMARK(FramesOfCollectionScrolling)->Iterations(1)->Unit(benchmark::kMillisecond);

void FramesOfMonthSwipes(benchmark::State& state) {
    const Profile profile;
    InstallVeteran(InACardEvent);
    Playtest game;
    OpenCalendar(game);
    TimeFrames(state, game, [&] {
        game.Drag({270, 240}, {450, 240});
        game.Wait(0.6);
    });
}
BENCHMARK(FramesOfMonthSwipes)->Iterations(8)->Unit(benchmark::kMillisecond);

void FramesOfMapScrolling(benchmark::State& state) {
    Visit visit(InAMapEvent);
    visit.Press({"banner_event", "action", "action"});
    visit.game->Await("Map Screen");
    TimeFrames(state, *visit.game, [&] {
        visit.Fling({270, 350}, {0, 450}, 4);
        visit.Fling({270, 800}, {0, -450}, 4);
    });
}
BENCHMARK(FramesOfMapScrolling)->Iterations(1)->Unit(benchmark::kMillisecond);

// The last piece turns over, the award pops up, and the next card comes.
void FramesOfACardSolved(benchmark::State& state) {
    Visit visit;
    auto& progress = SeasonalEventManager::Instance().CurrentEvent()->Progress();
    for (int level = 0; level < 8; ++level) progress.SaveLevelProgress({0, level}, {}, 1);
    visit.Press({"banner_event", "action", "action", "play"});
    BoardPlayer(*visit.game).Solve();
    visit.game->Await("Win Screen");
    visit.game->Wait(3);
    TimeFrames(state, *visit.game, [&] { visit.Press({"continue", "action"}, 4); });
}
BENCHMARK(FramesOfACardSolved)->Iterations(1)->Unit(benchmark::kMillisecond);

void FramesOfShopAndCoinFlight(benchmark::State& state) {
    Visit visit;
    TimeFrames(state, *visit.game, [&] { visit.Press({"coins", "buy", "action"}, 2.5); });
}
BENCHMARK(FramesOfShopAndCoinFlight)->Iterations(1)->Unit(benchmark::kMillisecond);

// Whatever else moves, anywhere in the game.
void FramesOfTheWholeTour(benchmark::State& state) {
    FrameTimes times;
    for (auto _ : state) Tour({.onLaunch = [&](Playtest& game) { times.Watch(game); }}).Walk();
    times.Report(state, FrameTimes::AnimationBudget);
}
BENCHMARK(FramesOfTheWholeTour)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
