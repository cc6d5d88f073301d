#include "puzzle/gameplay_clock.h"

#include "base/format.h"
#include "log/d.h"
#include "picture/picture_progress_data.h"

void GameplayClock::Block() {
    if (_blockers++ == 0) _stoppedAt = _record.LevelDuration();
    Log();
}

void GameplayClock::Release() {
    if (_blockers > 0 && --_blockers == 0) {
        Settle();
        _stoppedAt.reset();
    }
    Log();
}

void GameplayClock::OnNewGame() {
    if (_stoppedAt) _stoppedAt = _record.LevelDuration();
}

void GameplayClock::Settle() {
    if (_stoppedAt) _record.SetLevelDuration(*_stoppedAt);
}

void GameplayClock::Log() const {
    D::Log(D::Tag::Marketing, Format("*-> Timer {0}  bfInactive {1} levDur {2} ", IsActive() ? "ON" : "OFF",
                                     _stoppedAt.value_or(-1), _record.Picture() ? _record.LevelDuration() : -1));
}
