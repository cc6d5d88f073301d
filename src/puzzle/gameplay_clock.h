#pragma once

#include <optional>

class PictureProgressData;

// Keeps the time in which the player cannot play out of a game's play time. The clock stands while any reason to stop
// it is open: the app is out of focus, or another screen covers the game.
class GameplayClock {
public:
    explicit GameplayClock(PictureProgressData& record) : _record(record) {}

    bool IsActive() const { return _blockers == 0; }
    void Block();
    void Release();
    // The record now holds another game, whose time is its own.
    void OnNewGame();
    // Takes the time since the clock stopped off the record, as before saving it.
    void Settle();

private:
    void Log() const;

    PictureProgressData& _record;
    int _blockers = 0;
    std::optional<float> _stoppedAt;
};
