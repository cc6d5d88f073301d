#pragma once

#include "daily_challenge/view/parts/base_controller.h"

namespace Corvane::DailyChallenge {

// The calendar's sounds, which are silent while the player has sound off.
class SoundController : public Corvane::DailyChallenge::BaseController {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseController::BaseController;

    void PlayClick() { Play("button_click", 0); }
    void PlayCalendarAnimation() { Play("calendar_blink", 0); }
    void PlayWinTransition(double delay) { Play("day_flight", delay); }
    void PlayTrophy(double delay) { Play("get_trophy", delay); }

private:
    void Play(const QString& clip, double delay);
};

} // namespace Corvane::DailyChallenge
