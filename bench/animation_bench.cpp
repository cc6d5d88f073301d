// The animations outside the board, drawn without a GPU, in both windows. A drag is given in the phone's window, and
// goes as far across the screen in the larger.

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

// The date decides which event is running, and so what the banner_event control leads to.
const DateTime InACardEvent(2026, 12, 26, 12);
const DateTime InAMapEvent(2027, 2, 10, 12);

// From the phone's window to this one.
QPointF At(const benchmark::State& state, QPointF phonePoint) {
    // The width alone sets the scale, so both coordinates grow alike: in a window 1080 wide, (270,
    // 850) becomes (540, 1700).
    return phonePoint * WindowOf(state).width() / 540;
}

// A player who has just come to the start screen.
struct Visit {
    // The new player is installed before the game is built, so that the game starts with that
    // player; the optional lets it be built this late. The start screen is reached here, so this
    // part never falls within a timed stretch.
    explicit Visit(const benchmark::State& state, DateTime date = InACardEvent) : state(state) {
        InstallNewPlayer(date);
        game.emplace(PlaytestOptions{.date = date, .window = WindowOf(state)});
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
        // Both ends are scaled, so the length of the drag grows with the window too. The wait
        // leaves time for the glide before the next finger comes down.
        for (int fling = 0; fling < times; ++fling) {
            game->Drag(At(state, from), At(state, from + by));
            game->Wait(0.6);
        }
    }

    const benchmark::State& state;
    // Declared before the game, so that it is set up first and outlives it.
    Profile profile;
    std::optional<Playtest> game;
};

void FramesOfSplashAndStartScreen(benchmark::State& state) {
    const Profile profile;
    InstallNewPlayer(InACardEvent);
    FrameTimes times;
    // Each iteration launches a new game, since the splash belongs to a launch. The game is
    // watched before its first wait, and times stands outside the loop to gather both launches.
    for (auto _ : state) {
        Playtest game({.window = WindowOf(state)});
        times.Watch(game);
        game.Wait(5);
    }
    times.Report(state, AnimationBudgetOf(state));
}
BENCHMARK(FramesOfSplashAndStartScreen)->Iterations(2)->Apply(InBothWindows);

void FramesOfScreenSlides(benchmark::State& state) {
    Visit visit(state);
    PassPictures(12);
    TimeFrames(
        state, *visit.game,
        [&] {
            // The presses end on tab_main, so that the next iteration finds play again.
            visit.Press(
                {"play", "settings", "back", "back", "awards", "back", "tab_daily", "tab_collection", "tab_main"});
        },
        AnimationBudgetOf(state));
}
BENCHMARK(FramesOfScreenSlides)->Iterations(2)->Apply(InBothWindows);

void FramesOfPopupsAndSheets(benchmark::State& state) {
    Visit visit(state);
    PassPictures(12);
    // Pressed before the timing, so the slide to this tab is not counted among the popups.
    visit.Press({"tab_collection"});
    TimeFrames(
        state, *visit.game,
        [&] {
            visit.Press({"info", "action", "picture", "cancel"});
        },
        AnimationBudgetOf(state));
}
BENCHMARK(FramesOfPopupsAndSheets)->Iterations(4)->Apply(InBothWindows);

void FramesOfCollectionScrolling(benchmark::State& state) {
    Visit visit(state);
    PassPictures(400);
    visit.Press({"tab_collection"});
    TimeFrames(
        state, *visit.game,
        [&] {
            // Six flings move the finger 3000 phone units upwards and nothing scrolls back, so a
            // second iteration would start further down the list.
            visit.Fling({270, 850}, {0, -500}, 6);
        },
        AnimationBudgetOf(state));
}
BENCHMARK(FramesOfCollectionScrolling)->Iterations(1)->Apply(InBothWindows);

void FramesOfMonthSwipes(benchmark::State& state) {
    const Profile profile;
    InstallVeteran(InACardEvent);
    Playtest game({.window = WindowOf(state)});
    OpenCalendar(game);
    TimeFrames(
        state, game,
        [&] {
            // Each iteration drags 180 phone units to the right and none drags back, so all eight
            // keep going the same way through the calendar.
            game.Drag(At(state, {270, 240}), At(state, {450, 240}));
            game.Wait(0.6);
        },
        AnimationBudgetOf(state));
}
BENCHMARK(FramesOfMonthSwipes)->Iterations(8)->Apply(InBothWindows);

void FramesOfMapScrolling(benchmark::State& state) {
    Visit visit(state, InAMapEvent);
    visit.Press({"banner_event", "action", "action"});
    visit.game->Await("Map Screen");
    TimeFrames(
        state, *visit.game,
        [&] {
            // Four flings down and four up cover the same finger path in opposite directions,
            // between heights 350 and 800.
            visit.Fling({270, 350}, {0, 450}, 4);
            visit.Fling({270, 800}, {0, -450}, 4);
        },
        AnimationBudgetOf(state));
}
BENCHMARK(FramesOfMapScrolling)->Iterations(1)->Apply(InBothWindows);

// The last piece turns over, the award pops up, and the next card comes.
void FramesOfACardSolved(benchmark::State& state) {
    Visit visit(state);
    auto& progress = SeasonalEventManager::Instance().CurrentEvent()->Progress();
    // Eight levels are written straight into the progress instead of being played, so that one
    // solved board is enough to finish the card.
    for (int level = 0; level < 8; ++level) progress.SaveLevelProgress({0, level}, {}, 1);
    visit.Press({"banner_event", "action", "action", "play"});
    BoardPlayer(*visit.game).Solve();
    visit.game->Await("Win Screen");
    // Solving the board and the arrival of the win screen stay outside the timing.
    visit.game->Wait(3);
    TimeFrames(
        state, *visit.game,
        [&] {
            // Four seconds after each press, instead of the usual 0.7, leave room for the longer
            // animations.
            visit.Press({"continue", "action"}, 4);
        },
        AnimationBudgetOf(state));
}
BENCHMARK(FramesOfACardSolved)->Iterations(1)->Apply(InBothWindows);

void FramesOfShopAndCoinFlight(benchmark::State& state) {
    Visit visit(state);
    TimeFrames(
        state, *visit.game,
        [&] {
            visit.Press({"coins", "buy", "action"}, 2.5);
        },
        AnimationBudgetOf(state));
}
BENCHMARK(FramesOfShopAndCoinFlight)->Iterations(1)->Apply(InBothWindows);

// Whatever else moves, anywhere in the game.
void FramesOfTheWholeTour(benchmark::State& state) {
    FrameTimes times;
    // The tour creates its games itself, so they are reached through onLaunch. The callback holds
    // times by reference, which is why it is declared before the loop.
    for (auto _ : state)
        Tour({.window = WindowOf(state), .onLaunch = [&](Playtest& game) { times.Watch(game); }}).Walk();
    times.Report(state, AnimationBudgetOf(state));
}
BENCHMARK(FramesOfTheWholeTour)->Iterations(1)->Apply(InBothWindows)->Unit(benchmark::kSecond);

} // namespace
