// What three years of daily and event progress cost, against a new player. The two take turns.

#include "events/model/event_level_info.h"
#include "events/model/seasonal_event_manager.h"
#include "screens/game/menu_game.h"
#include "support/board_player.h"
#include "support/budget.h"
#include "support/daily_calendar.h"
#include "support/level_shortcut.h"
#include "support/profile.h"
#include "support/timing.h"
#include "support/veteran.h"
#include "ui/menu_controller.h"

namespace {

// The schedule of events begins three years before.
const DateTime Today(2029, 2, 10, 12);

using Measure = void (*)(Samples&);

void AfterThreeYears(benchmark::State& state, Measure measure) {
    const Profile newPlayer;
    InstallNewPlayer(Today);
    const Profile veteran;
    InstallVeteran(Today);
    Samples newTimes, veteranTimes;
    for (auto _ : state) {
        newPlayer.Activate();
        measure(newTimes);
        veteran.Activate();
        measure(veteranTimes);
    }
    state.counters["new_ms"] = newTimes.Median();
    state.counters["veteran_ms"] = veteranTimes.Median();
    Judge(state, veteranTimes.Median() / newTimes.Median(), 1.5, "times a new player");
}

// From the making of the game until its start screen is drawn. Loading the program, the same for all, is left out.
void Start(Samples& times) {
    std::optional<Playtest> game;
    times.AddProcessorTimeOf([&] {
        game.emplace(PlaytestOptions{.date = Today});
        game->WaitUntil([] { return MenuController::Instance().IsScreenOpened("Main Menu"); });
        game->Wait(1);
        game->Frame();
    });
}
BENCHMARK_CAPTURE(AfterThreeYears, start, Start)->Iterations(7)->Unit(benchmark::kMillisecond);

// A mark of the picture is made, and the game is saved right through to the database. Each save follows a move the
// board has shown, so that each has a change to write.
void SaveMoves(Playtest& game, Samples& times) {
    constexpr int Moves = 20;
    if (game.Look().Top() == "New Game") game.Press("action");
    BoardPlayer player(game);
    if (player.MissingMarks().size() <= Moves) throw std::runtime_error("The picture is too small to make the moves");
    GameController& controller = qobject_cast<MenuGame*>(MenuController::Instance().CurrentScreen())->Game();
    for (int move = 0; move < Moves; ++move) {
        const size_t missing = player.MissingMarks().size();
        player.MarkSome(1);
        if (!game.WaitUntil([&] { return player.MissingMarks().size() < missing; }))
            throw std::runtime_error("The board did not take the move");
        game.Wait(0.3);
        times.AddProcessorTimeOf([&] {
            controller.SaveCurrentGame();
            Prefs::Instance().Save();
        });
    }
}

void SaveInTheMainGame(Samples& times) {
    Playtest game({.date = Today});
    OpenLevel(game, 15);
    SaveMoves(game, times);
}
BENCHMARK_CAPTURE(AfterThreeYears, save_a_move, SaveInTheMainGame)->Iterations(7)->Unit(benchmark::kMillisecond);

void SaveInAnEvent(Samples& times) {
    Playtest game({.date = Today});
    ReachStartScreen(game);
    EventLevelInfo::Load({0, 0}, *SeasonalEventManager::Instance().CurrentEvent());
    MenuController::Instance().OpenMenu("Game");
    SaveMoves(game, times);
}
BENCHMARK_CAPTURE(AfterThreeYears, save_an_event_move, SaveInAnEvent)->Iterations(7)->Unit(benchmark::kMillisecond);

void SaveInTheDailyChallenge(Samples& times) {
    Playtest game({.date = Today});
    OpenCalendar(game);
    game.Press("play");
    game.Wait(1);
    SaveMoves(game, times);
}
BENCHMARK_CAPTURE(AfterThreeYears, save_a_daily_move, SaveInTheDailyChallenge)
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

} // namespace
