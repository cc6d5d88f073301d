/*
 * Starts the app from the options and turns the names of screens and items into waits and taps.
 * Await and Press step frames and take a new Sight for every check, until input is on and the
 * wanted thing is there. When time runs out they throw with the last look as JSON.
 */
#include "playtest/playtest.h"

#include "app/app.h"

namespace {

[[noreturn]] void FailToSee(const QString& wanted) {
    throw std::runtime_error(("No \"" + wanted + "\" in " + ToJsonText(Sight::Take().ToJson())).toStdString());
}

} // namespace

RunningGame::RunningGame(const PlaytestOptions& options)
    : _app(std::make_unique<App>(
          AppOptions{.engine = {.now = options.date, .seed = options.seed, .windowSize = options.window},
                     .tablet = options.tablet})) {
    _app->Start();
}

RunningGame::~RunningGame() = default;

void Playtest::Await(const QString& screen, double seconds) {
    const auto isReady = [&] {
        const Sight sight = Look();
        return sight.input && sight.Top() == screen;
    };
    if (!WaitUntil(isReady, seconds)) FailToSee(screen);
}

void Playtest::Press(const QString& nameOrKey, size_t index) {
    const auto isReady = [&] {
        const Sight sight = Look();
        // `index` counts from 0, so index 1 needs two matches.
        return sight.input && sight.FindAll(nameOrKey).size() > index;
    };
    if (!WaitUntil(isReady)) FailToSee(nameOrKey);
    Tap(Look().FindAll(nameOrKey)[index].rect.center());
}
