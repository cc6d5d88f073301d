#pragma once

#include <optional>
#include <set>

class PictureProgressData;

// Keeps the time in which the player cannot play out of a game's play time. The clock stands while any reason to stop
// it is open: the app is out of focus, or another screen covers the game.
class GameplayClock {
public:
    enum class Reason { Unfocused, Covered };

    explicit GameplayClock(PictureProgressData& record) : _record(record) {}

    void SetBlocked(Reason reason, bool blocked);
    bool IsRunning() const { return _blockers.empty(); }
    // The record now holds another game, whose time is its own.
    void OnNewGame();
    // Takes the time since the clock stopped off the record, as before saving it.
    void Settle();

private:
    PictureProgressData& _record;
    std::set<Reason> _blockers;
    std::optional<float> _stoppedAt;
};
