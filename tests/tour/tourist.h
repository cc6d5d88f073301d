#pragma once

#include <functional>
#include <optional>

#include "playtest/playtest.h"
#include "support/profile.h"

// Where a tour takes place.
struct TourSetting {
    QString locale = "en_US";
    QSize window{540, 1080};
    bool tablet = false;
    // Is given each game as it starts.
    std::function<void(Playtest&)> onLaunch;
};

// A player on one leg of the tour: new folders, the game on them, and the moves that every route needs. A move that
// cannot be made throws std::runtime_error.
class Tourist {
public:
    // Is called at every stop, with the screen at rest.
    using StopHandler = std::function<void(const QString& caption, Playtest& game)>;

    static inline const DateTime FirstDay{2026, 12, 26, 12};

    Tourist(TourSetting setting, StopHandler onStop);

    Playtest& Game() { return *_game; }
    // Quits the game if it runs, and changes to new folders with this configuration.
    void StartAfresh(const Json& config = Json::object());
    // Quits the game if it runs, and starts it at that date.
    void Launch(DateTime date = FirstDay);
    // The same for a player who needs no first lessons, and on past the splash.
    void Arrive(DateTime date = FirstDay);
    // Puts off whatever a seasonal event has to tell.
    void DismissEventNews();

    // Presses these one after another.
    void Press(std::initializer_list<const char*> controls);
    bool Sees(const QString& nameOrKey) const { return _game->Look().Find(nameOrKey) != nullptr; }
    void AwaitSight(const QString& nameOrKey);
    void Win();

    // Waits for the screen to take input and come to rest, and stops there. The caption is the screen's name and the
    // detail.
    void Visit(const QString& screen, const QString& detail = {}, double restSeconds = 1);
    // Stops at whatever is on the screen now.
    void Stop(const QString& detail = {});

private:
    TourSetting _setting;
    StopHandler _onStop;
    std::optional<Profile> _profile;
    std::optional<Playtest> _game;
};
