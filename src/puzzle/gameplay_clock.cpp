/*
 * Holds a game's play time still by noting the duration when the clock stops and writing it back
 * later.
 */
#include "puzzle/gameplay_clock.h"

#include "base/format.h"
#include "log/d.h"
#include "picture/picture_progress_data.h"

void GameplayClock::SetBlocked(Reason reason, bool blocked) {
    // Comes first, so a second reason at 55 after a stop at 40 notes 40 again, not 55.
    Settle();
    if (blocked)
        _blockers.insert(reason);
    else
        _blockers.erase(reason);
    _stoppedAt = _blockers.empty() ? std::nullopt : std::optional(_record.LevelDuration());
    D::Log(D::Tag::Marketing, Format("*-> Timer {0}  bfInactive {1} levDur {2} ", _stoppedAt ? "OFF" : "ON",
                                     _stoppedAt.value_or(-1), _record.Picture() ? _record.LevelDuration() : -1));
}

void GameplayClock::OnNewGame() {
    // Otherwise Settle would write the previous game's time into this record.
    if (_stoppedAt) _stoppedAt = _record.LevelDuration();
}

void GameplayClock::Settle() {
    if (_stoppedAt) _record.SetLevelDuration(*_stoppedAt);
}
