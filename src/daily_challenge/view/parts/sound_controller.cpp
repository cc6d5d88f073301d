/*
 * Plays clips by name, at once or after a delay.
 */
#include "daily_challenge/view/parts/sound_controller.h"

#include "engine/frame/timers.h"
#include "engine/io/audio.h"

namespace Corvane::DailyChallenge {

void SoundController::Play(const QString& clip, double delay) {
    // The setting is checked when the sound is asked for, not when the delay ends.
    if (!_dcData->SoundOn) return;
    if (delay <= 0) return Audio::Instance().Play(clip);
    Timers::After(this, delay, [clip] { Audio::Instance().Play(clip); });
}

} // namespace Corvane::DailyChallenge
