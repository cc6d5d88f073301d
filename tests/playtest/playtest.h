#pragma once

#include "playtest/player.h"
#include "playtest/sight.h"

class App;

struct PlaytestOptions {
    DateTime date{2026, 12, 26, 12};
    QSize window{540, 1080};
    bool tablet = false;
    uint32_t seed = 1;
};

// Holds the game, so that it is there before the player and outlasts them.
class RunningGame {
public:
    explicit RunningGame(const PlaytestOptions& options);
    ~RunningGame();

private:
    std::unique_ptr<App> _app;
};

// The whole game, with its real templates, content, host and stores, and a player. Making one launches the game on the
// folders that the environment names; destroying it quits as closing the window does.
class Playtest : private RunningGame, public Player {
public:
    explicit Playtest(const PlaytestOptions& options = {}) : RunningGame(options) {}

    Sight Look() const { return Sight::Take(); }

    // These wait, ten seconds at the most, for input to be on and for the thing to be there. If it does not come they
    // throw std::runtime_error, saying what was on the screen instead.
    void Await(const QString& screen, double seconds = 10);
    void Press(const QString& nameOrKey, size_t index = 0);
};
